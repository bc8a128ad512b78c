/*
 * Covers the decorating in levels 3 and 4 of ShamrockCake: piping, spatula, chill and toppers.
 * Gestures are aimed at the level's named hit areas, and the outcome is read from the frame, the
 * carried copy, the pointer and the number of spots still on offer. Waiting is done by ticking
 * until the level offers a spot again.
 */
#include "tests/games/InLevel.h"

namespace {

using stage::Point;
using stage::Rect;

/// Clear of every hit area.
constexpr Point onTheWall{720, 200};

class ShamrockDecorating : public InLevel {
 protected:
  ShamrockDecorating() : InLevel("ShamrockCake") {}

  // Any one hit area leads to the parent that holds them all, where the wanted one is found by
  // name. The level must therefore have at least one.
  Rect area(std::string_view name) { return player::findFirst<stage::HitArea>(level())->parent()->get(name).box(); }
  size_t openSpots() { return level().offer().spots.size(); }
  // Returns at once if a spot is already open, and gives up quietly after 100 ticks, leaving the
  // caller's next check to fail.
  void awaitStop() {
    for (int tick = 0; tick < 100 && openSpots() == 0; ++tick) app.tick();
  }
};

TEST_F(ShamrockDecorating, TheBagGoesBackAfterAMissUnlessItIsOverOneOfTheFirstTwoSpots) {
  playTo(3, 198);
  const Point bag = area("hitBowl").centre();
  app.drag(bag, onTheWall);
  EXPECT_EQ(frame(), 198);
  EXPECT_EQ(fact("pointer"), "shown");

  app.press(bag);
  // The pointer is 4 to the right of the area and 4 above its bottom edge, so it misses while the
  // bag still reaches over the spot. That keeps the bag in hand.
  app.release(area("hit2").at(1, 1) + Point{4, -4});
  EXPECT_EQ(frame(), 199);
  EXPECT_EQ(fact("carried"), "dCone");
  EXPECT_EQ(openSpots(), 4);
}

TEST_F(ShamrockDecorating, EachSpotIsPipedOnceInAnyOrderWithTheBagKeptInHand) {
  playTo(3, 198);
  const std::string points = fact("points");
  app.press(area("hitBowl").centre());
  int expectedFrame = 199;
  for (const char* spot : {"hit3", "hit1", "hit4"}) {
    const Point at = area(spot).centre();
    app.tap(at);
    EXPECT_EQ(fact("pointer"), "shown");
    awaitStop();
    ++expectedFrame;
    // Frames 200, 201 and 202 go with hints 22, 23 and 24, whichever spot is chosen.
    EXPECT_EQ(fact("hint"), std::to_string(expectedFrame - 178));
    EXPECT_EQ(level().get("dCone").position(), (Point{229.85, 378.4}));

    // Neither a spot already piped nor the wall may use up a turn or put the bag down.
    app.tap(at);
    app.tap(onTheWall);
    app.tick(40);
    EXPECT_EQ(frame(), expectedFrame);
    EXPECT_EQ(fact("carried"), "dCone");
    EXPECT_EQ(fact("pointer"), "hidden");
  }
  app.tap(area("hit2").centre());
  for (int tick = 0; tick < 100 && frame() != 215; ++tick) app.tick();
  EXPECT_EQ(fact("hint"), "25");
  EXPECT_EQ(fact("points"), points);

  // Four periods of 400 ms are 48 ticks.
  app.tick(46);
  EXPECT_EQ(frame(), 215);
  app.tick(4);
  EXPECT_GT(frame(), 215);
}

TEST_F(ShamrockDecorating, TheSpatulaStaysInHandUntilItsTargetIsPressed) {
  playTo(4, 50);
  EXPECT_EQ(level().get("dSpoon").position(), (Point{447.65, 228.35}));
  app.tap(onTheWall);
  app.tick(20);
  EXPECT_EQ(frame(), 50);
  EXPECT_EQ(fact("carried"), "dSpoon");
  EXPECT_EQ(fact("pointer"), "hidden");

  app.tap(area("hitBowl").centre());
  app.tick();
  EXPECT_EQ(frame(), 51);
  EXPECT_EQ(fact("pointer"), "shown");
  EXPECT_EQ(fact("points"), "600");
  awaitStop();
  EXPECT_EQ(frame(), 60);
  EXPECT_EQ(fact("carried"), "dSpoon");
}

TEST_F(ShamrockDecorating, TheChillCountsDownFromThirtyInASecondAndAHalf) {
  playTo(4, 89);
  EXPECT_EQ(fact("count"), "30");
  // Thirty steps in 1500 ms are 50 ms each. After 44 ticks, about 1467 ms, 29 steps have passed
  // and 1 is left; two ticks more pass the end.
  app.tick(44);
  EXPECT_EQ(fact("count"), "1");
  EXPECT_EQ(frame(), 89);
  app.tick(2);
  EXPECT_EQ(fact("count"), "0");
  EXPECT_EQ(frame(), 90);
  EXPECT_TRUE(level().worktop().thing<stage::Node>("fridge.door").glow);
}

TEST_F(ShamrockDecorating, AMissedTopperGoesBackUnlessItIsOverOneOfTheFirstTwoSpots) {
  playTo(4, 173);
  const Point topper = area("hit3").centre();
  const auto justBelow = [this](const char* spot) { return area(spot).at(0.5, 1) + Point{0, 4}; };
  app.tap(topper);
  app.tick();
  EXPECT_EQ(frame(), 174) << "a release before the placing is armed is ignored";
  for (const char* spot : {"hit11", "hit22"}) {
    app.tap(justBelow(spot));
    EXPECT_EQ(fact("carried"), "dL") << spot;
  }

  app.tap(justBelow("hit44"));
  EXPECT_EQ(frame(), 173);
  EXPECT_EQ(fact("pointer"), "shown");
  EXPECT_EQ(openSpots(), 4);
  // The topper is back on its paper and the first spot on the cake is still bare.
  EXPECT_TRUE(level().worktop().thing("paper.phit3").visible);
  EXPECT_FALSE(level().worktop().thing("cake.phit11").visible);
}

TEST_F(ShamrockDecorating, AnyTopperFitsAnyFreeSpotAndEarnsNothing) {
  playTo(4, 173);
  const auto carry = [this](const char* topper, const char* spot) {
    app.press(area(topper).centre());
    // Without this tick the release would come before the placing is armed and be ignored.
    app.tick();
    app.release(area(spot).centre());
    app.tick();
  };
  carry("hit2", "hit44");
  EXPECT_EQ(frame(), 175);
  carry("hit4", "hit44");
  EXPECT_EQ(frame(), 175) << "a filled spot takes no second topper";
  EXPECT_EQ(openSpots(), 3);
  carry("hit4", "hit11");
  carry("hit1", "hit33");
  EXPECT_EQ(fact("hint"), "21");
  carry("hit3", "hit22");
  awaitStop();
  EXPECT_EQ(frame(), 190);
  // The points are those the level already had at frame 173, so four toppers added nothing.
  EXPECT_EQ(fact("points"), "1600");
}

}  // namespace
