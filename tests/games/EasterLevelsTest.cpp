/*
 * Plays the Easter nest cake's levels to chosen frames and checks the bake's countdown, the choice
 * of eggs and colours, missed drops and leaving the game midway. Most tests read the level's
 * current offer, the spots that it accepts at a stop, and compare it or act on it. What a test
 * does itself, such as pouring orange first, carries over when playTo then plays the steps
 * between, so the order of calls within a test matters. Clips need time to run, hence the settling
 * ticks after a drop.
 */
#include <set>

#include "tests/games/InLevel.h"

#include "kitchen/props/Cake.h"
#include "kitchen/props/CakePan.h"
#include "kitchen/props/Ingredient.h"
#include "kitchen/props/Vessel.h"
#include "module/GameModule.h"

namespace {

using stage::Point;

/// Far from every bowl, bottle and bag.
constexpr Point nowhere{400, 200};

class EasterLevels : public InLevel {
 protected:
  EasterLevels() : InLevel("EasterNestCake") {}

  /// By the name that it has on the present frame: each colour phase has bowls and bags of the same names.
  kitchen::Thing& thing(const std::string& path) override {
    // The result of lookUp is used unchecked and the cast throws on another type, so the path has
    // to name a Thing on the present frame.
    return dynamic_cast<kitchen::Thing&>(*level().worktop().lookUp(path, frame()));
  }
  stage::Colour colourIn(const std::string& path) { return dynamic_cast<kitchen::Vessel&>(thing(path)).food().colour; }
  stage::Colour colourOnThe(const std::string& path) {
    return dynamic_cast<kitchen::Ingredient&>(thing(path)).food.colour;
  }
  void settle() { app.tick(60); }
};

TEST_F(EasterLevels, TheBakeCountsFiftyToNoughtInFiftyOneTicksOfItsTimer) {
  playTo(1, 406);
  app.tap(level().offer().spots.front().area.centre());
  while (frame() == 406) app.tick();
  // Starts with the figure already showing and then grows only when the figure changes, so 50 down
  // to 0 makes 51 entries. The loop reads once more after the tick that leaves frame 407, which
  // would catch a -1 shown at the very end.
  std::vector<std::string> texts{fact("count")};
  int ticks = 0;
  for (; frame() == 407 && ticks < 400; ++ticks) {
    app.tick();
    if (fact("count") != texts.back()) texts.push_back(fact("count"));
  }
  EXPECT_EQ(texts.front(), "50");
  EXPECT_THAT(texts, testing::Not(testing::Contains("-1")));
  EXPECT_EQ(texts.size(), 51);
  EXPECT_EQ(texts.back(), "0");
  // 51 steps of 100 milliseconds are 5100, or 153 ticks at 30 a second; the margin lets 152 to 154
  // pass.
  EXPECT_NEAR(ticks, 5100 * 30 / 1000.0, 1.5);
  EXPECT_EQ(frame(), 408);
}

TEST_F(EasterLevels, AQuickTapOnAnEggOrABottleIsAMissThatLosesNothing) {
  const struct {
    int level, frame;
    const char* item;
  } takes[]{{1, 83, "bowl.egg1"}, {2, 200, "RedColor"}};
  for (const auto& take : takes) {
    SCOPED_TRACE(take.item);
    playTo(take.level, take.frame);
    const std::string points = fact("points");
    app.tap(on(take.item));
    EXPECT_EQ(frame(), take.frame);
    EXPECT_EQ(fact("carried"), "");
    EXPECT_EQ(fact("points"), points);
    EXPECT_TRUE(thing(take.item).visible);
  }
}

TEST_F(EasterLevels, AnyEggStillInTheTrayMayBeTakenAndEachOnlyOnce) {
  playTo(1, 83);
  std::vector<std::string> offered;
  const auto& spots = level().offer().spots;
  for (size_t spot = 0; spot < spots.size(); ++spot) {
    offered.push_back(spots[spot].name);
    EXPECT_GE(spots[spot].area.width, 44);
    EXPECT_GE(spots[spot].area.height, 44);
    // Looking only at earlier spots compares each pair once. Without overlaps, a press can mean
    // one egg at most.
    for (size_t other = 0; other < spot; ++other) EXPECT_FALSE(spots[spot].area.overlaps(spots[other].area));
  }
  EXPECT_THAT(offered, testing::ElementsAre("bowl.egg1", "bowl.egg2", "bowl.egg3", "bowl.egg4"));

  // A missed drop puts the third egg back in its cup; then it goes in, and its cup has nothing more to give.
  const Point third = on("bowl.egg3");
  carry("bowl.egg3", nowhere);
  EXPECT_EQ(frame(), 83);
  EXPECT_TRUE(thing("bowl.egg3").visible);
  carry("bowl.egg3", on("mixingBowl"));
  settle();
  // The next stop for an egg in the same run, so the third is still missing from the offer.
  playTo(1, 117);
  offered.clear();
  for (const kitchen::Offer::Spot& spot : level().offer().spots) offered.push_back(spot.name);
  EXPECT_THAT(offered, testing::ElementsAre("bowl.egg1", "bowl.egg2", "bowl.egg4"));
  const std::string points = fact("points");
  // Uses the point noted while the egg was still in its cup. The hand is checked between press and
  // release, as a take would happen on the press.
  app.press(third);
  EXPECT_EQ(fact("carried"), "");
  app.release(third);
  EXPECT_EQ(frame(), 117);
  EXPECT_EQ(fact("points"), points);
}

TEST_F(EasterLevels, TheCakeIsARingFromThePanToTheNest) {
  playTo(1, 363);
  EXPECT_EQ(dynamic_cast<kitchen::CakePan&>(thing("pan1")).cake().shape(), kitchen::CakeLayer::Shape::ring);
  playTo(3, 13);
  auto& cake = dynamic_cast<kitchen::Cake&>(thing("Cake"));
  EXPECT_EQ(cake.shape(), kitchen::CakeLayer::Shape::ring);
  // As high as two round layers, so the nest sits on its crown.
  EXPECT_EQ(cake.section().strata.size(), 2);
}

TEST_F(EasterLevels, TheColourChosenGoesFromItsBottleToItsBowlToTheSpoonAndIntoABag) {
  playTo(2, 200);
  carry("OrangeColor", on("SmallBowl2"));
  settle();
  // Plays the steps in between by itself, which puts the other colour into SmallBowl1; the last
  // checks rely on that.
  playTo(2, 219);
  carry("spoon", on("SmallBowl2"));
  settle();
  const stage::Colour orange = colourIn("SmallBowl2");
  EXPECT_EQ(colourOnThe("spoon"), orange);
  playTo(2, 221);
  app.tap(on("bag1"));
  settle();
  EXPECT_EQ(colourIn("bag1"), orange);
  playTo(2, 231);
  app.tap(on("bag11"));
  settle();
  // Without this check, matching SmallBowl1 would prove little, as both bowls might hold orange.
  EXPECT_NE(colourIn("bag11"), orange);
  EXPECT_EQ(colourIn("bag11"), colourIn("SmallBowl1"));
}

TEST_F(EasterLevels, ABottleOrTheSpoonReleasedOverABowlNotReadyStaysInHandAndAwayFromBothGoesBack) {
  // The player pours the red into the first bowl and stirs it first.
  const struct {
    // The stop where the item is picked up; the carry stands on the frame after it. For the spoon
    // at 202, a release over the white second bowl leaves the level on 203 with the spoon in hand,
    // and one over nothing returns it to 202. In the other two rows the first bowl has already had
    // its turn.
    int take;
    const char* item;
    const char* notReady;
  } releases[]{{202, "spoon", "SmallBowl2"}, {209, "OrangeColor", "SmallBowl1"}, {211, "spoon", "SmallBowl1"}};
  for (const auto& release : releases) {
    SCOPED_TRACE(release.take);
    playTo(2, release.take);
    const std::string points = fact("points");
    carry(release.item, on(release.notReady));
    app.tick();
    EXPECT_EQ(frame(), release.take + 1);
    EXPECT_NE(fact("carried"), "");
    EXPECT_EQ(fact("pointer"), "hidden");
    EXPECT_EQ(fact("points"), points);

    app.move(nowhere);
    app.release(nowhere);
    app.tick();
    EXPECT_EQ(frame(), release.take);
    EXPECT_EQ(fact("carried"), "");
    EXPECT_EQ(fact("pointer"), "shown");
    EXPECT_EQ(fact("points"), points);
  }
}

TEST_F(EasterLevels, ThePointerStaysHiddenWhileTheSpoonScoopsAgain) {
  for (const int scoop : {192, 280, 371}) {
    SCOPED_TRACE(scoop);
    playTo(2, scoop);
    app.tap(level().offer().spots.front().area.centre());
    // Keeps the frames on which the pointer showed, so a failure says where. The pointer is read
    // before the loop can break, so the stop that ends the scoop is covered too, as is the moment
    // right after the tap.
    std::set<int> shownOn;
    for (int ticks = 0; frame() <= scoop + 2 && ticks < 200; ++ticks) {
      if (fact("pointer") == "shown") shownOn.insert(frame());
      if (frame() == scoop + 2 && level().offer().gesture != kitchen::Offer::Gesture::none) break;
      app.tick();
    }
    EXPECT_EQ(frame(), scoop + 2);
    EXPECT_THAT(shownOn, testing::IsEmpty());
  }
}

// The frames rise, so one run passes through them in order. Both bottles are offered on 200 and,
// with the red used, just the orange on 209. The names are compared in order as well.
TEST_F(EasterLevels, EachBottleBowlAndBagOfAPhaseIsOfferedUntilItHasBeenUsed) {
  const struct {
    int frame;
    std::vector<std::string> offered;
  } stops[]{{191, {"SmallBowl1", "SmallBowl2"}},
            {194, {"SmallBowl2"}},
            {200, {"RedColor", "OrangeColor"}},
            {201, {"SmallBowl1", "SmallBowl2"}},
            {203, {"SmallBowl1"}},
            {209, {"OrangeColor"}},
            {210, {"SmallBowl2"}},
            {218, {"bag1", "bag11"}},
            {221, {"bag1"}},
            {227, {"bag1"}},
            {228, {"bag11"}},
            {230, {"SmallBowl2"}}};
  for (const auto& stop : stops) {
    playTo(2, stop.frame);
    // A bag is offered for finishing once the frosting is in it.
    settle();
    std::vector<std::string> offered;
    for (const kitchen::Offer::Spot& spot : level().offer().spots) offered.push_back(spot.name);
    EXPECT_EQ(offered, stop.offered) << "frame " << stop.frame;
  }
}

TEST_F(EasterLevels, PressesWhileALevelOpensFindNothingToTest) {
  for (const int number : {1, 2, 3}) {
    playTo(number, 2);
    for (int tick = 0; tick < 8; ++tick) {
      // Eight taps, one a tick, run across the worktop from x = 100 to 660. The cast is needed
      // because braces do not allow an int variable to narrow to float.
      app.tap({static_cast<float>(100 + 80 * tick), 400});
      app.tick();
    }
    EXPECT_EQ(fact("points"), "0");
  }
}

TEST_F(EasterLevels, LeavingDuringTheBakeOrAFlightLeavesNothingRunning) {
  playTo(0, 1);
  auto& shop = level();
  app.tap(shop.get("doors.shelf1").box().centre());
  app.tick();
  app.tap(shop.get("shelves.WhiteSugar").box().centre());
  // No tick passes between this tap and the back key, so the game is left before anything that the
  // tap set going can play out. The 200 ticks afterwards give leftovers time to raise a warning.
  app.tap(nowhere);
  app.key(stage::Key::back);
  app.tick(200);
  EXPECT_EQ(fact("game"), "");
  EXPECT_THAT(app.device.warnings, testing::IsEmpty());
}

}  // namespace
