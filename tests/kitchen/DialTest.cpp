/*
 * Runs levels in which things are taken and dropped by two presses and a clock counts down, with
 * some rules changed for single tests. The rules have to be set before start() builds the level
 * from its script. From then on time passes only through ticks: a level opens on frame 1 and gains
 * a frame a tick unless something holds it, so 99 ticks lead to frame 100.
 */
#include "tests/kitchen/LevelFixture.h"

namespace kitchen {
namespace {

/// Levels that carry tap by tap, turn a dial and wait on the clock at their end.
class Dial : public LevelFixture {
 protected:
  Dial() {
    rules.carrying = Carrying::tapTap;
    rules.dial = true;
    rules.seconds = 180;
    rules.ticksPerSecond = 19;
  }
};

TEST_F(Dial, ATakeAndADropAreTwoPressesAndOnlyThePointerOnTheTargetCounts) {
  start([](Level& l) { l.take(1, "egg", "dEgg").to("bowl").hint("Add the egg"); });
  EXPECT_EQ(level->offer().gesture, Offer::Gesture::tap);
  rig.tap(egg);
  EXPECT_EQ(carried(), "dEgg");
  EXPECT_TRUE(pointer().hidden());
  EXPECT_EQ(level->offer().gesture, Offer::Gesture::tap) << "the release of the take drops nothing";

  rig.tap(nowhere);
  // The copy overlaps the bowl, but the pointer is beside it.
  rig.tap(bowl - Point{55, 0});
  EXPECT_EQ(carried(), "dEgg");
  EXPECT_EQ(frame(), 2);
  // The take alone earns nothing; the 100 points come with the drop.
  EXPECT_EQ(points(), 0);

  rig.tap(bowl);
  EXPECT_EQ(carried(), "");
  EXPECT_FALSE(pointer().hidden());
  EXPECT_EQ(points(), 100);
}

TEST_F(Dial, TheHandStartsOnItsFirstStepAndRestsOnItsLastWhileTheLevelGoesOn) {
  start([](Level& l) { l.press(1, "bowl"); });
  EXPECT_EQ(shown("clock"), "02:59");
  // The first second already reads 02:59. After 37 ticks 37 / 19 is still 1, and the 38th makes it
  // 2, hence 02:58.
  rig.tick(2 * 19 - 1);
  EXPECT_EQ(shown("clock"), "02:59");
  rig.tick();
  EXPECT_EQ(shown("clock"), "02:58");
  rig.tick(178 * 19);
  EXPECT_EQ(shown("clock"), "00:00");
  rig.tick(40 * 19);
  EXPECT_EQ(frame(), 1) << "the dial sets no limit";
  rig.tap(bowl);
  rig.tick(99);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->secondsLeft, 0);
  EXPECT_EQ(result->bonus, 0);
}

TEST_F(Dial, TheResultIsStoredOnTheTickAfterTheEndDelayAndPressesMeanwhileDoNothing) {
  rules.endDelayMilliseconds = 1600;
  rules.bonusFactor = 6;
  start([](Level&) {});
  rig.tick(99);
  EXPECT_EQ(frame(), 100);
  // The delay starts on the next tick, 1600 ms (48 ticks) before the one that stores the result.
  rig.tick(48);
  rig.tap(bowl);
  EXPECT_FALSE(result);
  rig.tick();
  ASSERT_TRUE(result);
  // The clock runs on through the end delay: 99 + 48 = 147 ticks are 7 whole seconds, which leaves
  // 173 and a bonus of 6 * 173 = 1038. Stopped at frame 100 it would have left 175.
  EXPECT_EQ(result->secondsLeft, 180 - 147 / 19);
  EXPECT_EQ(result->bonus, 6 * (180 - 147 / 19));
}

TEST_F(Dial, ALevelThatOpensLaterRestsOnItsFirstFrameWithNothingArmedButItsFirstHint) {
  rules.opensAfter = 41;
  start([](Level& l) { l.press(2, "bowl").hint("Press the bowl"); });
  // One tick short of opening: the 41st is the one that leads to frame 2.
  rig.tick(40);
  EXPECT_EQ(shown("hint"), "1");
  rig.tap(bowl);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(level->offer().gesture, Offer::Gesture::none);
  rig.tick();
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(shown("hint"), "1");
  rig.tap(bowl);
  EXPECT_EQ(points(), 100);
}

TEST_F(Dial, TheRunningScoreShowsThePointsOnTheNextTick) {
  rules.showsScore = true;
  start([](Level& l) { l.press(1, "bowl"); });
  const auto& score = level->get<RunningScore>("scoreText");
  rig.tick();
  EXPECT_EQ(score.text(), "0");
  rig.tap(bowl);
  rig.tick();
  EXPECT_EQ(score.text(), "100");
}

}  // namespace
}  // namespace kitchen
