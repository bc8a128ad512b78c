#include "kitchen/hud/RunningScore.h"
#include "kitchen/props/Oven.h"
#include "kitchen/shop/ShelfPhase.h"
#include "tests/games/InLevel.h"

namespace {

using stage::Point;

/// Clear of every thing, place and door.
constexpr Point nowhere{400, 110};

class DarkChocolateLevels : public InLevel {
 protected:
  DarkChocolateLevels() : InLevel("DarkChocolateCake") {}

  kitchen::Thing& thing(const std::string& path) override {
    return dynamic_cast<kitchen::Thing&>(*level().worktop().lookUp(path, frame()));
  }
  int points() { return std::stoi(fact("points")); }
  std::string badge() { return level().get<kitchen::RunningScore>("scoreText").text(); }
  std::string carried() {
    const stage::Node* copy = app.stage().pointer().carried();
    return copy ? copy->name : "";
  }
  void tap(Point at) {
    app.tap(at);
    app.tick();
  }
};

TEST_F(DarkChocolateLevels, TheShelfPhasesOfEachLevelScoreAHundredForEachRightThing) {
  // Level 1 fetches nine tools and six ingredients, level 3 seven and two, level 4 two and seven; the cooking has not
  // begun, and the badge beside the clock shows those points.
  for (const auto& [levelNumber, cookingFrame, shelfPoints] : {std::tuple{1, 42, 1500}, {3, 49, 900}, {4, 49, 900}}) {
    SCOPED_TRACE(levelNumber);
    playTo(levelNumber, cookingFrame);
    EXPECT_EQ(points(), shelfPoints);
    EXPECT_EQ(badge(), std::to_string(shelfPoints));
  }
  // The badge keeps showing them while the cooking earns more.
  carry("plate1.cake", on("cakeStand"));
  playTo(4, 51);
  EXPECT_GT(points(), 900);
  EXPECT_EQ(badge(), "900");
}

TEST_F(DarkChocolateLevels, TheBatterHasNoPlaceForTheFondantSoItFliesHomeAndCostsNothing) {
  playTo(2, 1);
  auto& cupboard = level().worktop().thing<kitchen::Cupboard>("screen1");
  const Point dough = cupboard.thing("dough")->box().centre();
  tap(cupboard.doorOver(dough)->box().centre());
  app.tick(12);
  tap(dough);
  EXPECT_EQ(carried(), "Ddough");
  tap(nowhere);
  app.tick(14);
  EXPECT_EQ(carried(), "");
  EXPECT_TRUE(cupboard.thing("dough")->visible);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(frame(), 1);
}

TEST_F(DarkChocolateLevels, ACakeGoesOnlyToItsOwnPlaceAndAPanOnlyOntoItsOwnRack) {
  for (const auto& [frameNumber, other, own] :
       {std::tuple{131, "mat2.rest2", "mat1.rest1"}, std::tuple{161, "wireRack2", "wireRack1"}}) {
    SCOPED_TRACE(frameNumber);
    playTo(3, frameNumber);
    const int before = points();
    carry("phit1", on(other));
    app.tick();
    // Over the other one it stays in the hand.
    EXPECT_EQ(carried(), "dphit");
    EXPECT_EQ(frame(), frameNumber + 1);
    app.move(on(own));
    app.release(on(own));
    app.tick();
    EXPECT_EQ(carried(), "");
    EXPECT_EQ(points(), before + 100);
  }
}

TEST_F(DarkChocolateLevels, TheOvenKeysEarnNothingAndTheBakeCountsThirtyToNoughtEvery220Milliseconds) {
  playTo(3, 115);
  const int before = points();
  tap(on("ovenButton.three"));
  tap(on("ovenButton.zero"));
  EXPECT_EQ(points(), before);
  EXPECT_EQ(display(), "30");
  tap(on("ovenButton.onBtn"));
  EXPECT_EQ(points(), before + 100);
  while (frame() == 117) app.tick();
  // On the oven's own display, clear of its knobs.
  const auto count = [this] { return dynamic_cast<kitchen::Oven&>(thing("oven")).display(); };
  std::vector<std::string> counts{count()};
  int ticks = 0;
  for (; frame() == 118 && ticks < 400; ++ticks) {
    app.tick();
    if (count() != counts.back()) counts.push_back(count());
  }
  EXPECT_EQ(counts.front(), "30");
  EXPECT_EQ(counts.back(), "00");
  EXPECT_THAT(counts, testing::Not(testing::Contains("-1")));
  EXPECT_NEAR(ticks, 31 * 220 * 30 / 1000.0, 1.5);
}

TEST_F(DarkChocolateLevels, TheCutterGoesBackIfTheFirstCutMissesAndStaysInHandAfterIt) {
  playTo(1, 379);
  carry("cutter", nowhere);
  app.tick();
  EXPECT_EQ(frame(), 379);
  EXPECT_EQ(carried(), "");
  carry("cutter", on("board.mark1"));
  // The leaf is cut, from its second frame to its 25th, before the cutter is back in the hand.
  app.tick(22);
  EXPECT_EQ(frame(), 380);
  app.tick();
  EXPECT_EQ(frame(), 381);
  // Fifteen right things, fourteen actions of the frosting and the rolling, and the first cut.
  EXPECT_EQ(points(), 1500 + 1400 + 100);
  // The cutter is back in the hand; a release away from every leaf keeps it there.
  app.move(nowhere);
  app.release(nowhere);
  app.tick();
  EXPECT_EQ(frame(), 381);
  EXPECT_EQ(carried(), "dCutter");
}

TEST_F(DarkChocolateLevels, TheSpatulaLetGoAwayFromTheCakeStaysOnThePointer) {
  playTo(4, 54);
  EXPECT_EQ(carried(), "dSpatula");
  app.move(nowhere);
  app.release(nowhere);
  app.tick();
  EXPECT_EQ(carried(), "dSpatula");
  EXPECT_TRUE(app.stage().pointer().hidden());
  app.move(on("cakeStand"));
  app.release(on("cakeStand"));
  app.tick();
  EXPECT_EQ(carried(), "");
}

TEST_F(DarkChocolateLevels, ACookingPressOnAThingNamedLikeAShelfThingTakesOnlyTheCookingOne) {
  // Milk and vanilla are shelf things of the second cupboard too.
  for (const auto& [frameNumber, item] : {std::pair{44, "milk"}, {71, "vanilla"}}) {
    SCOPED_TRACE(item);
    playTo(1, frameNumber);
    const int before = points();
    carry(item, on("mixingBowl"));
    app.tick();
    EXPECT_EQ(points(), before + 100);
    EXPECT_EQ(level().find(std::string("D") + item), nullptr);
  }
}

TEST_F(DarkChocolateLevels, OnePressOnTheLeavesTakesOneLeafAndStepsOnce) {
  playTo(1, 394);
  const int before = points();
  app.press(on("board.leaf1"));
  app.tick();
  EXPECT_EQ(frame(), 395);
  EXPECT_EQ(carried(), "dDoughPiece");
  int onTheBoard = 0;
  for (int leaf = 1; leaf <= 6; ++leaf) onTheBoard += thing("board.leaf" + std::to_string(leaf)).visible ? 1 : 0;
  EXPECT_EQ(onTheBoard, 5);
  app.move(on("plate"));
  app.release(on("plate"));
  app.tick();
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(frame(), 396);
}

TEST_F(DarkChocolateLevels, TheLevelMapComesOnTheTickThatTheLastFrameIsReached) {
  // The plate turns once all six leaves are on it, and the level then plays to its last frame, 452.
  playTo(1, 407);
  int lastShown = frame();
  for (int ticks = 0; ticks < 200 && fact("screen") == "level"; ++ticks) {
    lastShown = frame();
    app.tick();
  }
  EXPECT_EQ(fact("screen"), "map");
  EXPECT_EQ(lastShown, 451) << "no tick shows the level standing on its last frame";
}

TEST_F(DarkChocolateLevels, LeavingTheGameWithAShelfThingInHandShowsThePointerInTheBook) {
  playTo(1, 1);
  auto& cupboard = level().worktop().thing<kitchen::Cupboard>("screen");
  const Point plate = cupboard.thing("plate")->box().centre();
  tap(cupboard.doorOver(plate)->box().centre());
  app.tick(12);
  tap(plate);
  EXPECT_EQ(carried(), "Dplate");
  app.key(stage::Key::back);
  app.tick(200);
  EXPECT_EQ(fact("game"), "");
  EXPECT_EQ(fact("pointer"), "shown");
  EXPECT_EQ(carried(), "");
}

}  // namespace
