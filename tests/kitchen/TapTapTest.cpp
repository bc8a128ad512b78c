/*
 * Runs levels in which one tap picks a thing up and a later one puts it down, then levels in which
 * an oven is keyed to 25 and counts down. TapTap sets the carrying rules in its constructor,
 * before a test starts its level, and offers the oven and its panel to the tests that need them.
 * Countdown builds on it: keyAndReach keys the oven and stops just as the wait in frame 2 is
 * reached, so the ticks counted in its tests start from there.
 */
#include "kitchen/actions/Keying.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/props/ControlPanel.h"
#include "tests/kitchen/LevelFixture.h"

namespace kitchen {
namespace {

/// Levels that carry tap by tap and put a thing down where its copy overlaps the target.
class TapTap : public LevelFixture {
 protected:
  TapTap() {
    rules.carrying = Carrying::tapTap;
    rules.tapDropsOnOverlap = true;
  }

  /// Adds an oven at the top right and its panel at the top left.
  static void placeOven(Level& l) {
    // The oven comes first because its panel is made from it.
    Oven& oven = l.place("ovenDoor", props::oven(), {650, 250});
    l.place("ovenButton", props::panelOf(oven), {250, 250});
  }
  Point key(const std::string& name) const { return thing("ovenButton").get(name).box().centre(); }
  std::string display() const { return level->worktop().thing<Oven>("ovenDoor").display(); }
};

TEST_F(TapTap, ADropIsAPressWhileTheCopyOverlapsTheTargetWhereverThePointerIs) {
  start([](Level& l) { l.take(1, "egg", "dEgg").to("bowl").hint("Add the egg"); });
  rig.press(egg);
  rig.release(egg);
  EXPECT_EQ(carried(), "dEgg");
  EXPECT_EQ(frame(), 2) << "a release drops nothing";

  // The copy is clear of the bowl: nothing changes.
  rig.tap(bowl - Point{110, 0});
  EXPECT_EQ(carried(), "dEgg");
  EXPECT_EQ(frame(), 2);

  // The pointer is beside the bowl, and the copy overlaps it.
  rig.tap(bowl - Point{45, 0});
  EXPECT_EQ(carried(), "");
  EXPECT_FALSE(pointer().hidden());
}

TEST_F(TapTap, ATouchBringsTheCopyToTheFingerBeforeItsPressIsTested) {
  rig.touch = true;
  start([](Level& l) { l.take(1, "egg", "dEgg").to("bowl").hint("Add the egg"); });
  rig.tap(egg);
  EXPECT_EQ(carried(), "dEgg");
  // Were the press tested first, the copy would still be by the egg, clear of the bowl, and would
  // stay in hand.
  rig.tap(bowl);
  EXPECT_EQ(carried(), "");
}

TEST_F(TapTap, KeysAnswerOnlyInTurnAndTheLastOneMovesTheLevelOn) {
  start([](Level& l) {
    placeOven(l);
    l.row<Keying>(1, "ovenButton", "25").hint("Set the oven to 25").then(keyIn());
  });
  const std::string before = display();
  // Five belongs to the figure but not yet: a right key out of turn must do as little as a wrong
  // one.
  for (const char* wrong : {"five", "three", "zero"}) rig.tap(key(wrong));
  EXPECT_EQ(display(), before);
  ASSERT_EQ(level->offer().spots.size(), 1U);
  EXPECT_EQ(level->offer().spots[0].name, "ovenButton.two");

  rig.tap(key("two"));
  rig.tap(key("two"));
  rig.tick(10);
  EXPECT_EQ(display(), "2") << "two pressed again keeps it";
  EXPECT_EQ(level->offer().spots[0].name, "ovenButton.five");
  EXPECT_EQ(frame(), 1);

  rig.tap(key("five"));
  // The display answers at once, but the level moves on only with the next tick.
  EXPECT_EQ(display(), "25");
  rig.tick();
  EXPECT_EQ(frame(), 2);
}

/// An oven keyed to 25 that counts down from one above it, a step every ten ticks, and shows the count on its display.
class Countdown : public TapTap {
 protected:
  void keyAndReach(bool countsTheArrivalTick) {
    start([countsTheArrivalTick](Level& l) {
      placeOven(l);
      l.row<Keying>(1, "ovenButton", "25").hint("Set the oven to 25").then(keyIn());
      // From 26 down to -1 is 27 steps of ten ticks, 270 in all. The count goes below nought so
      // that 00 stays up for a full step before the wait ends.
      l.wait(2, "ovenDoor")
          .hint("Wait while it bakes")
          .counting({.period = 10,
                     .from = 26,
                     .to = -1,
                     .inTicks = true,
                     .showsFromFirstLowering = true,
                     .countsTheArrivalTick = countsTheArrivalTick,
                     .shown = {.digits = 2, .onDisplay = "ovenDoor"}});
      l.press(3, "bowl");
    });
    rig.tap(key("two"));
    rig.tap(key("five"));
    rig.tick();
    ASSERT_EQ(frame(), 2);
  }
  std::string panel() const { return level->worktop().thing<ControlPanel>("ovenButton").display().text; }
};

TEST_F(Countdown, ShownFromItsFirstLoweringKeepsTheKeyedFigureUntilThen) {
  keyAndReach(false);
  // Tick 10 lowers 26 to 25, the figure already keyed, so nothing seems to change until tick 20.
  // Showing the count from its start would put up 26.
  rig.tick(19);
  EXPECT_EQ(display(), "25");
  rig.tick();
  EXPECT_EQ(display(), "24");
  // This reaches tick 260, where 26 lowerings have brought the count to nought; the last one, to
  // -1, is due on tick 270.
  rig.tick(240);
  EXPECT_EQ(display(), "00");
  rig.tick(9);
  EXPECT_EQ(frame(), 2);
  rig.tick(2);
  EXPECT_EQ(frame(), 3) << "the count ends on its 270th tick, and the level goes on";
}

TEST_F(Countdown, ThatCountsTheTickReachingItIsShownByThePanelInTheFrameThatTheOvenShowsIt) {
  keyAndReach(true);
  // The ticks are added to those before them. The arrival tick already counts as the first, so 18
  // more make 19 and the next is the 20th, which lowers the count to 24.
  for (const auto& [ticks, figures] : std::vector<std::pair<int, std::string>>{{18, "25"}, {1, "24"}, {240, "00"}}) {
    rig.tick(ticks);
    EXPECT_EQ(display(), figures);
    EXPECT_EQ(panel(), figures) << "in the frame that the oven shows " << figures;
  }
  rig.tick(10);
  EXPECT_EQ(frame(), 2);
  rig.tick();
  EXPECT_EQ(frame(), 3) << "the tick that reached the wait is the first of its 270";
}

}  // namespace
}  // namespace kitchen
