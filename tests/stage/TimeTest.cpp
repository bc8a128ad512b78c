/*
 * Drives the stage's clock, ticks and tweens in simulated time and checks what ran, in which order
 * and with what values. The fixture's wait moves by milliseconds and rig.tick by whole ticks,
 * thirty to the second, so a test can stop between two ticks. Handlers note words in a log that
 * heard returns and empties, so each check covers just what came since the last one.
 */
#include "tests/stage/StageFixture.h"

namespace stage {
namespace {

using Timers = StageFixture;

TEST_F(Timers, KeepTheirPlaceAmongTheTicksThroughAStall) {
  rig.stage().onTick.connect(root, noting("tick"));
  clock().every(root, 50, noting("50"));
  clock().after(root, 70, noting("70"));
  // Ticks fall near 33, 67, 100 and 133 ms, and the timers at 50, 70, 100 and 150. One long wait
  // must still run them in order of time; at 100 ms the timer comes before the tick.
  wait(150);
  EXPECT_EQ(heard(), "tick 50 tick 70 50 tick tick 50");
}

TEST_F(Timers, DoNotDriftInAnHour) {
  int seconds = 0;
  clock().every(root, 1000, [&] { ++seconds; });
  // One tick short of the hour is 3599.97 s, so a timer that had drifted by a tick either way
  // would fail one of the two counts.
  rig.tick(30 * 3600 - 1);
  EXPECT_EQ(seconds, 3599);
  rig.tick();
  EXPECT_EQ(seconds, 3600);
}

TEST_F(Timers, MayBeCancelledByThemselvesOrByOneDueAtTheSameTime) {
  Subscription first;
  Subscription second;
  first = clock().every(root, 10, [&] {
    note("first");
    first.cancel();
    // The second timer is due at this same moment, yet must stay silent.
    second.cancel();
  });
  second = clock().every(root, 10, noting("second"));
  wait(100);
  EXPECT_EQ(heard(), "first");
}

TEST_F(Timers, AChainOfLoadsTakesATickEach) {
  rig.stage().onTick.connect(root, noting("tick"));
  clock().later(root, [&] {
    note("one");
    clock().later(root, noting("two"));
  });
  EXPECT_EQ(heard(), "");
  rig.tick(2);
  EXPECT_EQ(heard(), "one tick two tick");
}

class Tweening : public StageFixture {
 protected:
  Subscription start(Tween tween) { return rig.stage().tweens().start(node, std::move(tween)); }

  Node& node = root.add<Node>();
};

TEST_F(Tweening, WaitsOutItsDelayMovesBetweenTicksAndEndsOnce) {
  start({.property = Property::x, .to = 120, .seconds = 0.1F, .delay = 0.2F, .onComplete = noting("end")});
  wait(100);
  // Set during the delay. The tween takes its start from here when the delay ends, so at 210 ms it
  // is a tenth of the way from 20 to 120, at 30.
  node.x = 20;
  wait(110);
  EXPECT_NEAR(node.x, 30, 0.01);
  EXPECT_TRUE(rig.stage().tweens().smoothMotion());
  wait(89);
  EXPECT_EQ(heard(), "");
  wait(500);
  EXPECT_EQ(node.x, 120);
  EXPECT_EQ(heard(), "end");
  EXPECT_FALSE(rig.stage().tweens().smoothMotion());
}

TEST_F(Tweening, InFramesMovesOnlyOnTheTicks) {
  wait(20);
  start({.property = Property::y, .to = 40, .frames = 4, .onComplete = noting("end")});
  wait(10);
  EXPECT_EQ(node.y, 0);
  wait(30);
  EXPECT_NEAR(node.y, 10, 0.01);
  rig.tick(3);
  EXPECT_EQ(node.y, 40);
  EXPECT_EQ(heard(), "end");
}

TEST_F(Tweening, APulseTakesOverFromAnEntryAndSwingsUntilCancelled) {
  start({.property = Property::scale, .from = 5, .to = 1, .seconds = 0.5F, .easing = ease::bounceOut});
  const Subscription pulse = start({.property = Property::scale,
                                    .from = 1,
                                    .to = 1.2F,
                                    .seconds = 0.7F,
                                    .delay = 0.5F,
                                    .easing = ease::quadOut,
                                    .yoyo = true});
  // The entry's starting value applies at once, while the delayed pulse leaves the scale alone
  // until it begins.
  EXPECT_EQ(node.scaleX, 5);
  EXPECT_TRUE(rig.stage().tweens().smoothMotion());
  wait(500);
  // Each wait is half a swing. There quadOut gives 0.75, so the scale is 1 + 0.2 * 0.75 = 1.15,
  // and the way back passes through the same values.
  for (const float scale : {1.15F, 1.2F, 1.15F, 1.0F, 1.15F}) {
    wait(350);
    EXPECT_NEAR(node.scaleX, scale, 0.001);
    EXPECT_EQ(node.scaleY, node.scaleX);
  }
  // A screen at rest keeps to the ticks.
  EXPECT_FALSE(rig.stage().tweens().smoothMotion());
  pulse.cancel();
  wait(350);
  EXPECT_NEAR(node.scaleX, 1.15, 0.001);
}

TEST_F(Tweening, ATimerSeesThePresentValueHoweverTimeWasSliced) {
  start({.property = Property::x, .to = 100, .seconds = 0.1F});
  clock().after(root, 50, [&] { note(std::to_string(std::lround(node.x))); });
  wait(100);
  EXPECT_EQ(heard(), "50");
}

TEST(Easing, TheCurvesHaveTheirUsualShapes) {
  struct Case {
    ease::Curve curve;
    float t;
    float value;
  };
  const Case cases[] = {
      {ease::linear, 0.3F, 0.3F},          {ease::quadIn, 0.5F, 0.25F},           {ease::quadOut, 0.5F, 0.75F},
      {ease::quadInOut, 0.25F, 0.125F},    {ease::quadInOut, 0.75F, 0.875F},      {ease::cubicOut, 0.5F, 0.875F},
      {ease::backOut, 0.58F, 1.1F},        {ease::elasticOut, 0.15F, 1.354F},     {ease::bounceOut, 4.0F / 11, 1},
      {ease::bounceOut, 6.0F / 11, 0.75F}, {ease::bounceOut, 9.0F / 11, 0.9375F},
  };
  for (const auto& [curve, t, value] : cases) {
    SCOPED_TRACE(value);
    EXPECT_NEAR(curve(0), 0, 0.001);
    EXPECT_NEAR(curve(t), value, 0.002);
    EXPECT_NEAR(curve(0.9999F), 1, 0.002);
  }
}

}  // namespace
}  // namespace stage
