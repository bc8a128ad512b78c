#include <gmock/gmock.h>

#include <cmath>

#include "kitchen/screens/ReportCard.h"
#include "kitchen/shop/ShelfHunt.h"
#include "stage/Text.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

namespace {

using kitchen::ShelfView;
using stage::Point;

/// Ticks from a press on a right copy to the end of its sparkle, which runs on from its frame 2 to its frame 16, and to
/// the end of its flight of five ticks more.
constexpr int sparkleTicks = 14;
constexpr int pickTicks = sparkleTicks + 5;

class CakePopsShop : public testing::Test {
 protected:
  void SetUp() override { player.playTo(0, 1); }

  kitchen::ShelfHunt& hunt() { return *player::findFirst<kitchen::ShelfHunt>(app.root()); }
  stage::Node& copy(const std::string& name) { return hunt().get("shelf." + name); }
  std::string fact(const std::string& key) { return app.state()[key]; }
  void ticks(int count) {
    for (int tick = 0; tick < count; ++tick) app.tick();
  }
  void press(Point at) {
    app.tap(at);
    app.tick();
  }
  void press(const std::string& name) { press(hunt().get(name).box().centre()); }
  void pressCopy(const std::string& name) { press(copy(name).box().centre()); }
  void slideTo(ShelfView view) {
    for (int presses = 0; hunt().view() != view && presses < 4; ++presses) {
      press(view == ShelfView::left || (view == ShelfView::centre && hunt().view() == ShelfView::right) ? "prev"
                                                                                                        : "next");
      ticks(4);
    }
    ASSERT_EQ(hunt().view(), view);
  }
  /// Slides to a view in which the copy shows whole.
  void bringIntoView(const std::string& name) {
    for (const ShelfView view : {ShelfView::centre, ShelfView::left, ShelfView::right}) {
      slideTo(view);
      const stage::Rect box = copy(name).box();
      if (box.x >= 0 && box.right() <= 596) return;
    }
    FAIL() << name << " shows in no view";
  }
  int points() { return std::stoi(hunt().get<stage::Text>("scoreText").text); }
  int timesPlayed(const std::string& effect) { return app.audio.timesPlayed(effect); }
  /// Picks the first right copy on offer and lets its flight land.
  void pickOne() {
    const kitchen::Offer offer = hunt().huntOffer();
    ASSERT_FALSE(offer.spots.empty());
    press(offer.spots.front().area.centre());
    ticks(pickTicks - 1);
  }
  void findAllBut(int left) {
    for (int taps = 0; hunt().found() < 15 - left && taps < 1000; ++taps) {
      const kitchen::Offer offer = hunt().huntOffer();
      if (!offer.spots.empty()) press(offer.spots.front().area.centre());
      app.tick();
    }
    ASSERT_EQ(hunt().found(), 15 - left);
    // And slides on to where one that is left shows.
    for (int slides = 0; left > 0 && slides < 3; ++slides) {
      const kitchen::Offer offer = hunt().huntOffer();
      ASSERT_FALSE(offer.spots.empty());
      const std::string offered = offer.spots.front().name;
      if (offered != "next" && offered != "prev") return;
      press(offered);
      ticks(4);
    }
  }

  harness::App app;
  player::Player player{app, "ZadezudIzoDireRire"};
};

TEST_F(CakePopsShop, TheArrowsSlideTheShelfBetweenItsThreeViewsInFourFrames) {
  EXPECT_EQ(hunt().view(), ShelfView::centre);
  const float centreX = hunt().get("shelf").x;
  press("next");
  EXPECT_FALSE(hunt().view());
  // A press during the slide does nothing.
  press("prev");
  ticks(3);
  EXPECT_EQ(hunt().view(), ShelfView::right);
  EXPECT_LT(hunt().get("shelf").x, centreX);
  // There is nothing further to the right.
  press("next");
  ticks(4);
  EXPECT_EQ(hunt().view(), ShelfView::right);
  press("prev");
  ticks(3);
  EXPECT_EQ(hunt().view(), ShelfView::centre);
  EXPECT_FLOAT_EQ(hunt().get("shelf").x, centreX);
  press("prev");
  ticks(3);
  EXPECT_EQ(hunt().view(), ShelfView::left);
  press("prev");
  ticks(4);
  EXPECT_EQ(hunt().view(), ShelfView::left);
  press("next");
  ticks(3);
  EXPECT_EQ(hunt().view(), ShelfView::centre);
}

TEST_F(CakePopsShop, ARightCopySparklesAndFliesIntoTheTrolleyBeforeItsHundredPoints) {
  bringIntoView("rightServingGlass1");
  const int sounds = timesPlayed("right");
  pressCopy("rightServingGlass1");
  EXPECT_EQ(timesPlayed("right"), sounds + 1);
  EXPECT_EQ(hunt().get<stage::Text>("star3.pointText.pText").text, "+100 pts");
  EXPECT_GT(hunt().get<stage::Clip>("star1").currentFrame(), 1);
  EXPECT_EQ(points(), 0);
  // No other pick while it sparkles and flies, though the arrows still slide the shelf.
  const kitchen::Offer offer = hunt().huntOffer();
  EXPECT_TRUE(offer.spots.empty());
  pressCopy("rightServingGlass2");
  pressCopy("wrongFlour");
  ticks(pickTicks - 4);
  EXPECT_EQ(points(), 0);
  app.tick();

  EXPECT_EQ(points(), 100);
  EXPECT_EQ(hunt().found(), 1);
  EXPECT_TRUE(hunt().get("trolly.ServingGlass").visible);
  EXPECT_EQ(hunt().get<stage::Clip>("list.ServingGlass").currentFrame(), 2);
  EXPECT_FALSE(copy("rightServingGlass1").visible);
  // Its kind is done with: the other copies stay on the shelf, but take no presses.
  for (const char* other : {"rightServingGlass2", "rightServingGlass3", "rightServingGlass4", "rightServingGlass5"}) {
    EXPECT_TRUE(copy(other).visible);
    EXPECT_FALSE(copy(other).pointerEnabled);
  }
  bringIntoView("rightServingGlass2");
  pressCopy("rightServingGlass2");
  ticks(pickTicks);
  EXPECT_EQ(points(), 100);
}

TEST_F(CakePopsShop, TheFlightEndsAtTheTrolleyInEveryViewAndOnlyNarrowsDuringASlide) {
  const Point target = hunt().get("trollyTarget").position();
  for (const ShelfView view : {ShelfView::centre, ShelfView::left, ShelfView::right}) {
    slideTo(view);
    const kitchen::Offer offer = hunt().huntOffer();
    ASSERT_FALSE(offer.spots.empty());
    stage::Node& flown = copy(offer.spots.front().name);
    const auto distance = [&flown, target] {
      const Point at = flown.toStage()(Point{0, 0});
      return std::hypot(at.x - target.x, at.y - target.y);
    };
    const float start = distance();
    press(offer.spots.front().area.centre());
    ticks(pickTicks - 2);
    // On the flight's last tick but one it has come most of the way, easing in.
    EXPECT_LT(distance(), 0.4F * start) << flown.name;
    app.tick();
    EXPECT_FALSE(flown.visible);
  }
  // Picked, and the shelf set sliding before the sparkle ends: the copy narrows where it stands, and still counts.
  slideTo(ShelfView::centre);
  const kitchen::Offer offer = hunt().huntOffer();
  stage::Node& narrowed = copy(offer.spots.front().name);
  const Point onShelf = narrowed.position();
  const float height = narrowed.scaleY;
  const int found = hunt().found();
  press(offer.spots.front().area.centre());
  ticks(sparkleTicks - 3);
  press("next");
  ticks(3);
  EXPECT_EQ(narrowed.position(), onShelf);
  EXPECT_FLOAT_EQ(narrowed.scaleY, height);
  EXPECT_LT(narrowed.scaleX, height);
  ticks(pickTicks);
  EXPECT_EQ(hunt().found(), found + 1);
}

TEST_F(CakePopsShop, AWrongThingCostsFiftyOnceWhileThereArePointsAndNothingAtNone) {
  bringIntoView("wrongFlour");
  const int sounds = timesPlayed("wrong");
  pressCopy("wrongFlour");
  ticks(20);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(timesPlayed("wrong"), sounds);
  EXPECT_EQ(hunt().get<stage::Clip>("star2").currentFrame(), 1);
  EXPECT_TRUE(copy("wrongFlour").pointerEnabled);

  pickOne();
  ASSERT_EQ(points(), 100);
  bringIntoView("wrongFlour");
  pressCopy("wrongFlour");
  EXPECT_EQ(points(), 50);
  EXPECT_EQ(timesPlayed("wrong"), sounds + 1);
  EXPECT_EQ(hunt().get<stage::Text>("star3.pointText.pText").text, "-50 pts");
  EXPECT_FALSE(copy("wrongFlour").pointerEnabled);
  ticks(20);
  pressCopy("wrongFlour");
  EXPECT_EQ(points(), 50);

  bringIntoView("wrongPan");
  pressCopy("wrongPan");
  ticks(20);
  EXPECT_EQ(points(), 0);
  // With no points left, one more wrong thing changes nothing.
  bringIntoView("wrongWhisk");
  pressCopy("wrongWhisk");
  ticks(20);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(timesPlayed("wrong"), sounds + 2);
  EXPECT_TRUE(copy("wrongWhisk").pointerEnabled);
}

TEST_F(CakePopsShop, EachThingIsNamedInItsViewAndNothingIsNamedOnceItIsDoneWith) {
  bringIntoView("rightServingGlass1");
  const Point middle = copy("rightServingGlass1").box().centre();
  app.move(middle);
  app.tick();
  EXPECT_EQ(hunt().tooltips().text(), "Serving glass");
  const Point labelAt = hunt().get("tool").position();
  EXPECT_NEAR(labelAt.x, middle.x, 1);
  EXPECT_LT(labelAt.y, copy("rightServingGlass1").box().y);
  press(middle);
  EXPECT_EQ(hunt().tooltips().text(), "");
  ticks(pickTicks);
  app.move(copy("rightServingGlass2").box().centre());
  app.tick();
  EXPECT_EQ(hunt().tooltips().text(), "");
}

TEST_F(CakePopsShop, WhatTheViewHidesCannotBePicked) {
  for (const auto& child : hunt().get("shelf").children()) {
    const stage::Rect box = child->box();
    if (child->name.starts_with("right") && box.x > 600 && box.right() < 790) {
      press(box.centre());
      EXPECT_EQ(hunt().get<stage::Clip>("star1").currentFrame(), 1) << child->name;
    }
  }
  EXPECT_EQ(hunt().found(), 0);
}

TEST_F(CakePopsShop, AWrongThingStillCostsDuringTheEndDelay) {
  findAllBut(0);
  ASSERT_EQ(points(), 1500);
  stage::Node* wrong = nullptr;
  for (const auto& child : hunt().get("shelf").children()) {
    const stage::Rect box = child->box();
    if (child->name.starts_with("wrong") && box.x >= 0 && box.right() <= 596) wrong = child.get();
  }
  ASSERT_TRUE(wrong);
  press(wrong->box().centre());
  EXPECT_EQ(points(), 1450);
  for (int tick = 0; tick < 40 && fact("screen") == "level"; ++tick) app.tick();
  ASSERT_EQ(fact("screen"), "report");
  EXPECT_EQ(player::findFirst<kitchen::ReportCard>(app.root())->get<stage::Text>("levelup.cookingPoint").text, "1450");
}

struct Ending {
  /// Ticks after the clock turns from 102 seconds to 101 at which the last kind is picked.
  int waitTicks;
  int bonus;
  int grade;
  int stars;
};

class CakePopsReport : public CakePopsShop, public testing::WithParamInterface<Ending> {};

TEST_P(CakePopsReport, TheCardGradesTheBonusOfTheSecondsLeftAsTheLastTickBegan) {
  const Ending ending = GetParam();
  findAllBut(1);
  while (hunt().secondsLeft() > 102) app.tick();
  while (hunt().secondsLeft() == 102) app.tick();
  ticks(ending.waitTicks);
  pickOne();
  const int points = this->points();
  for (int tick = 0; tick < 40 && fact("screen") == "level"; ++tick) app.tick();
  ASSERT_EQ(fact("screen"), "report");
  stage::Node& card = *player::findFirst<kitchen::ReportCard>(app.root());
  EXPECT_EQ(points, 1500);
  EXPECT_EQ(card.get<stage::Text>("levelup.bonusPoint").text, std::to_string(ending.bonus));
  EXPECT_EQ(card.get<stage::Clip>("levelup.grade").currentFrame(), ending.grade);
  ticks(20 + 20 * ending.stars + 5);
  EXPECT_EQ(card.get<stage::Clip>("levelup.starBar").currentFrame(), 20 * ending.stars);
}

INSTANTIATE_TEST_SUITE_P(Bonuses, CakePopsReport,
                         // The clock counts from 100 to 99 on the last tick: the bonus is of the 100 it showed as the
                         // tick began.
                         testing::Values(Ending{.waitTicks = 1, .bonus = 1000, .grade = 1, .stars = 5},
                                         Ending{.waitTicks = 25 * 21, .bonus = 790, .grade = 3, .stars = 3},
                                         // The clock stays at zero, and the hunt goes on.
                                         Ending{.waitTicks = 25 * 110, .bonus = 0, .grade = 3, .stars = 1}));

}  // namespace

TEST_F(CakePopsShop, EachThingInTheTrolleyShowsMostOfItselfAboveWhatStandsBeforeIt) {
  const std::vector<std::unique_ptr<stage::Node>>& inTheTrolley = hunt().get("trolly").children();
  // Between the basket's back and its front, the fifteen wanted kinds.
  ASSERT_EQ(inTheTrolley.size(), 17U);
  for (size_t behind = 1; behind + 1 < inTheTrolley.size(); ++behind) {
    const stage::Rect back = inTheTrolley[behind]->box();
    for (size_t before = 1; before + 1 < inTheTrolley.size(); ++before) {
      const stage::Rect front = inTheTrolley[before]->box();
      // A thing stands before another if its foot is lower; the one before is drawn over it.
      if (inTheTrolley[before]->y <= inTheTrolley[behind]->y || !front.overlaps(back)) continue;
      EXPECT_GT(before, behind) << inTheTrolley[before]->name << " is drawn under " << inTheTrolley[behind]->name;
      // At least a third of what stands behind shows above it.
      EXPECT_LT(back.y, front.y - back.height / 3)
          << inTheTrolley[before]->name << " hides " << inTheTrolley[behind]->name;
    }
  }
}
