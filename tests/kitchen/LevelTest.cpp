/*
 * Plays short levels through the fixture and checks the clock, score, hint cards, motions, scenes
 * and stored result. A script adds rows to a level, start() builds it and shows frame 1, and each
 * tick moves it on one frame until a row waits for its action. Taps and drags then complete the
 * rows, a finished drop or press being worth 100 points. Rules are changed before start(), which
 * hands them to the new level. A script that can't be played has to fail during the build, not
 * during play.
 */
#include "tests/kitchen/LevelFixture.h"

namespace kitchen {
namespace {

using Levels = LevelFixture;

TEST_F(Levels, TheClockLosesASecondEvery31TicksAndAtZeroOnlyTheBonusIsLost) {
  start([](Level& l) { l.press(1, "bowl"); });
  rig.tick(30);
  EXPECT_EQ(shown("clock"), "02:00");
  rig.tick();
  EXPECT_EQ(shown("clock"), "01:59");
  // 31 ticks have passed, so these 3688 make 3719, one short of the 3720 at which the last of the
  // 120 seconds goes. The 100 ticks that follow run past zero, and the clock stays at 00:00.
  rig.tick(119 * 31 - 1);
  EXPECT_EQ(shown("clock"), "00:01");
  rig.tick(100);
  EXPECT_EQ(shown("clock"), "00:00");
  rig.tap(bowl);
  rig.tick(99);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->total(), 100);
}

// Seconds go on ticks 31, 62, 93 and 124. A delay of 25 stores the result on tick 99 + 25 = 124,
// with three gone: 120 - 3 = 117 and a bonus of 1170. A delay of 26 stores it on tick 125, with
// four gone: 116 and 1160.
TEST_F(Levels, TheSecondsLeftAreReadWhenTheEndDelayHasRun) {
  // The end frame comes on tick 99, and the fourth second is lost on tick 124, after that tick's result is stored.
  for (const auto& [delay, left] : {std::pair{25, 117}, {26, 116}}) {
    rules.endDelay = delay;
    result.reset();
    start([](Level&) {});
    rig.tick(99 + delay - 1);
    EXPECT_FALSE(result);
    rig.tick();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->secondsLeft, left);
    EXPECT_EQ(result->bonus, left * 10);
  }
}

/// What a hint card says.
std::string sentenceOn(const Node& card) {
  for (const auto& child : card.children()) {
    if (const auto* text = dynamic_cast<const stage::Text*>(child.get())) return text->text;
  }
  return "";
}

TEST_F(Levels, AsARowIsArmedTheCardOfTheNextNewSentenceIsReadiedUnseenAtItsSize) {
  start([](Level& l) {
    // The take on frame 3 has its drop on frame 4 under the same hint, so the next new sentence is
    // that of frame 20, two rows on.
    l.take(3, "egg", "dEgg").to("bowl").hint(1, "Add the egg");
    l.press(20, "pan").hint(2, "Heat the pan");
    l.press(40, "spoon");
  });
  rig.tick(10);
  const auto& next = level->get<HintCard>("nextHint");
  EXPECT_TRUE(next.ahead);
  EXPECT_EQ(sentenceOn(level->hintCard()), "Add the egg");
  EXPECT_EQ(sentenceOn(next), "Heat the pan") << "the drop says nothing new";
  EXPECT_EQ(next.toStage()(Point{}), level->hintCard().toStage()(Point{}));
  EXPECT_EQ(next.scaleX, 1) << "it does not grow in";
  rig.drag(egg, bowl);
  rig.tick(30);
  ASSERT_EQ(frame(), 20);
  EXPECT_EQ(sentenceOn(level->hintCard()), "Heat the pan");
  EXPECT_FALSE(next.visible) << "nothing new is said after it";
}

/// What the figures set unseen under a badge read.
std::string figuresAheadOn(const Node& badge) {
  for (const auto& child : badge.children()) {
    if (const auto* text = dynamic_cast<const stage::Text*>(child.get()); text && text->ahead) return text->text;
  }
  return "";
}

TEST_F(Levels, TheNextSecondAndTheScoreAfterTheNextStepAreSetUnseen) {
  rules.showsScore = true;
  start([](Level& l) { l.press(1, "bowl"); });
  rig.tick(31);
  EXPECT_EQ(shown("clock"), "01:59");
  EXPECT_EQ(figuresAheadOn(level->get<Node>("clock")), "01:58");
  EXPECT_EQ(figuresAheadOn(level->get<Node>("scoreText")), "100");
  rig.tap(bowl);
  rig.tick();
  EXPECT_EQ(figuresAheadOn(level->get<Node>("scoreText")), "200");
}

TEST(LevelRules, AStarNeedsMoreSecondsThanItsStep) {
  // A step's own value doesn't reach the next star: 10 seconds give one star and 11 give two, 40
  // give four and 41 give five. Zero still gives one.
  for (const auto& [seconds, stars] : {std::pair{0, 1}, {10, 1}, {11, 2}, {30, 3}, {40, 4}, {41, 5}}) {
    EXPECT_EQ(LevelRules{}.starsFor(seconds), stars) << seconds;
  }
}

TEST_F(Levels, AMotionHoldsUpNothingAndKeepsItsChangeWhenHurried) {
  start([](Level& l) {
    l.take(1, "egg", "dEgg").to("bowl").then(pause(40) >> putIn() >> with("spoon", leave()));
    l.press(5, "pan");
  });
  rig.drag(egg, bowl);
  rig.tick(3);
  EXPECT_EQ(thing("egg").holder(), nullptr);
  // Three ticks led from the drop on frame 2 to the press on frame 5, while the pause of 40 still
  // runs. The tap hurries the motion to its end, so its changes are there without a further tick.
  rig.tap(pan);
  EXPECT_EQ(points(), 200);
  EXPECT_EQ(thing("egg").holder(), &thing("bowl"));
  EXPECT_FALSE(thing("spoon").visible);
}

TEST_F(Levels, AHitAreaFollowsItsThingAsANewSceneSlidesIn) {
  start([](Level& l) {
    l.scene(2);
    l.keep("egg");
    l.place("jug", block(), {pan.x, pan.y});
    l.press(3, "jug");
  });
  rig.tick(2);
  // Frame 3 waits for the jug, but the jug is still sliding in, so the place where it will stand
  // takes no press yet.
  rig.tap(pan);
  EXPECT_EQ(points(), 0);
  rig.tick(14);
  EXPECT_THAT(level->worktop().thingsInSight(), testing::UnorderedElementsAre(&thing("egg"), &thing("jug")));
  rig.tap(pan);
  EXPECT_EQ(points(), 100);
}

TEST_F(Levels, WhatIsDroppedWithALevelNeverActsAgain) {
  // The scripts keep the level busy on frame 1 in different ways: a running count, an awaited
  // "Rack", and a tool in the hand with a hint card. Dropping the container has to end them all.
  const std::vector<Script> scripts{
      [](Level& l) { l.wait(1, "pan").counting({.period = 50, .from = 45}); },
      [](Level& l) {
        l.wait(1, "pan").awaiting("Rack", {2, 16}, playOn());
      },
      [](Level& l) { l.press(1, "pan").holding("spoon", "dSpoon").hint(1, "Stir"); },
  };
  for (const Script& script : scripts) {
    start(script);
    rig.tick(2);
    container->drop();
    EXPECT_EQ(rig.stage().clock().runningTimers(), 0U);
    EXPECT_EQ(rig.stage().onTick.size(), 0U);
    EXPECT_EQ(carried(), "");
    rig.tap(pan);
    rig.tick(300);
    EXPECT_FALSE(result);
  }
}

TEST_F(Levels, AFaultInTheScriptNamesTheLevelAndTheFrameWhenItIsBuilt) {
  // Each fault falls on frame 7, so one prefix fits them all. A take on frame 6 has its drop on
  // frame 7, a range is named by its first frame, and a jug placed in scene 8 doesn't exist yet
  // for the row on 7.
  const std::vector<std::pair<Script, std::string>> faults{
      {[](Level& l) { l.press(7, "whisk"); }, "whisk"},
      {[](Level& l) { l.press(7, "bowl.lid"); }, "bowl.lid"},
      {[](Level& l) { l.take(6, "egg", "dEgg").to("jug"); }, "jug"},
      {[](Level& l) { l.press(7, "bowl").holding("whisk", "dWhisk"); }, "whisk"},
      {[](Level& l) { l.bring(7, "bowl").holding("egg", "dEgg").staysInHandOver({"hit9"}); }, "hit9"},
      {[](Level& l) { l.press(7, "bowl").then(nudge() >> (nudge() + with("egg", onto("jug", putIn())))); }, "jug"},
      {[](Level& l) { l.show(7, of("bowl", reveal("batter"))); }, "batter"},
      {[](Level& l) {
         l.showDuring({7, 9}, with("whisk", leave()));
       },
       "whisk"},
      {[](Level& l) { l.press(7, "bowl").goesOn(playFrom("mAni9")); }, "mAni9"},
      {[](Level& l) { l.jump(7, stopOn("mAni9")); }, "mAni9"},
      {[](Level& l) { l.scene(7), l.keep("jug"); }, "jug"},
      {[](Level& l) { l.scene(7), l.place("jug", std::make_unique<Thing>("props/nothing"), {}); }, "props/nothing"},
      {[](Level& l) { l.press(7, "jug"), l.scene(8), l.place("jug", block(), {}); }, "jug"},
      {[](Level& l) { l.press(7, "bowl").hint(3, ""); }, "hint"},
      {[](Level& l) { l.take(6, "egg", "dEgg").to("bowl"), l.press(7, "pan"); }, "two rows"},
      {[](Level& l) { l.wait(7, "pan"); }, "nothing ends"},
      {[](Level& l) { l.wait(7, "pan").lasting(5).restingOn(20); }, "before the level rests"},
  };
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { start(fault.first); },
                testing::ThrowsMessage<std::exception>(
                    testing::AllOf(testing::StartsWith("Fixture, frame 7: "), testing::HasSubstr(fault.second))));
  }
}

}  // namespace
}  // namespace kitchen
