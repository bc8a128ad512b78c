#include "tests/games/InLevel.h"

#include "kitchen/level/Hand.h"

namespace {

using stage::Point;
using stage::Rect;

/// Far from every thing that a level offers.
constexpr Point nowhere{400, 200};

/// How a gesture leaves the level.
struct Outcome {
  int points;
  /// The frame that it stands on; or, for a gesture that plays on, 0, and then the rest is checked a tick later.
  int frame;
  int hint;
  std::string carried;
  std::string pointer;
};

/// Each pick of the three cooking levels, judged as a player sees it.
class EasterPicks : public InLevel {
 protected:
  EasterPicks() : InLevel("EasterNestCake") {}

  kitchen::Thing& thing(const std::string& path) override {
    return dynamic_cast<kitchen::Thing&>(*level().worktop().lookUp(path, frame()));
  }
  Rect areaOf(const std::string& target) {
    for (const kitchen::Offer::Spot& spot : level().offer().spots) {
      if (spot.name == target) return spot.area;
    }
    ADD_FAILURE() << target << " is not offered on frame " << frame();
    return {};
  }
  /// Just left of the target, where the carried copy still overlaps it and the pointer does not.
  Point besideOf(const std::string& target) {
    const Rect area = areaOf(target);
    return {area.x - level().hand().copyBox().width / 2 + 6, area.centre().y};
  }
  void releaseAt(Point at) {
    app.move(at);
    app.release(at);
  }
  void check(int from, const std::string& points, const Outcome& expected) {
    EXPECT_EQ(std::stoi(fact("points")) - std::stoi(points), expected.points);
    if (expected.frame != 0) {
      EXPECT_EQ(frame(), expected.frame);
    } else {
      app.tick();
      EXPECT_GT(frame(), from);
    }
    EXPECT_EQ(fact("hint"), std::to_string(expected.hint));
    EXPECT_EQ(fact("carried"), expected.carried);
    EXPECT_EQ(fact("pointer"), expected.pointer);
  }
  /// Ticks until the next stop is armed.
  int ticksToTheNextStop() {
    int ticks = 0;
    const int held = frame();
    for (; ticks < 400 && (frame() == held || level().offer().gesture == kitchen::Offer::Gesture::none); ++ticks) {
      app.tick();
    }
    return ticks;
  }
};

struct Gesture {
  const char* what;
  int level;
  int frame;
  std::function<void()> act;
  Outcome expected;
};

// Each is checked on the tick of the gesture, unless it plays the level on.
TEST_F(EasterPicks, EachGestureIsJudgedAsItsStepSays) {
  const Gesture gestures[]{
      // Level 1: a lone target takes the carried copy's box, wherever the pointer is.
      {"the cake mix let go away from the bowl", 1, 20, [this] { releaseAt(nowhere); }, {0, 19, 1, "", "shown"}},
      {"the cake mix's copy over the bowl, the pointer beside it",
       1,
       20,
       [this] { releaseAt(besideOf("mixingBowl")); },
       {100, 0, 1, "", "shown"}},
      {"an egg is taken on the press", 1, 83, [this] { app.press(on("bowl.egg2")); }, {0, 84, 3, "dEgg", "hidden"}},
      {"the egg let go away from the bowl", 1, 84, [this] { releaseAt(nowhere); }, {0, 83, 3, "", "shown"}},
      {"the egg's copy over the bowl, the pointer beside it",
       1,
       84,
       [this] { releaseAt(besideOf("mixingBowl")); },
       {100, 0, 3, "", "shown"}},
      {"the oil opened on the press", 1, 251, [this] { app.press(on("oil")); }, {100, 0, 9, "", "shown"}},
      {"a press while it bakes", 1, 407, [this] { app.tap(on("ovenButton.offBtn")); }, {0, 407, 18, "", "shown"}},

      // Level 2: of several bowls, the one under the pointer.
      {"the spoonful goes in on the press",
       2,
       191,
       [this] { app.press(on("SmallBowl1")); },
       {100, 191, 10, "", "shown"}},
      {"a bottle is taken on the press, for nothing",
       2,
       200,
       [this] { app.press(on("RedColor")); },
       {0, 201, 13, "DColor", "hidden"}},
      {"the colour's copy over a white bowl, the pointer beside both",
       2,
       201,
       [this] { releaseAt(besideOf("SmallBowl1")); },
       {0, 200, 13, "", "shown"}},
      {"the colour let go with the pointer in a white bowl",
       2,
       201,
       [this] { releaseAt(on("SmallBowl2")); },
       {100, 201, 13, "", "shown"}},
      {"the spoon let go over the white bowl, which is not to stir yet",
       2,
       203,
       [this] { releaseAt(on("SmallBowl1")); },
       {0, 203, 14, "Dspoon", "hidden"}},
      {"the spoon let go away from both bowls", 2, 203, [this] { releaseAt(nowhere); }, {0, 202, 14, "", "shown"}},
      {"the spoon let go over the coloured bowl stirs it",
       2,
       203,
       [this] { releaseAt(on("SmallBowl2")); },
       {100, 203, 14, "", "shown"}},
      {"the second colour let go over the bowl that has its colour",
       2,
       210,
       [this] { releaseAt(on("SmallBowl2")); },
       {0, 210, 15, "DColor", "hidden"}},
      {"the first red and orange dip, away from the bowls",
       2,
       220,
       [this] { releaseAt(nowhere); },
       {0, 220, 18, "Dspoon", "hidden"}},
      {"the spoon pressed on the bag not opened",
       2,
       221,
       [this] { app.tap(on("bag11")); },
       {0, 221, 19, "Dspoon", "hidden"}},
      {"the spoon pressed on the opened bag fills it",
       2,
       221,
       [this] { app.press(on("bag1")); },
       {100, 221, 19, "", "shown"}},
      {"the first yellow and green dip, away from the bowls",
       2,
       309,
       [this] { releaseAt(nowhere); },
       {0, 308, 34, "", "shown"}},
      {"the empty bag pressed when the filled one is to be tied",
       2,
       316,
       [this] { app.tap(on("bag11")); },
       {0, 316, 36, "", "shown"}},
      {"the second yellow and green dip, away from the bowls",
       2,
       319,
       [this] { releaseAt(nowhere); },
       {0, 319, 38, "Dspoon", "hidden"}},

      // Level 3: a stroke is a press with the knife in the hand.
      {"the knife's copy over the icing, the pointer beside it",
       3,
       14,
       [this] { releaseAt(besideOf("bowl")); },
       {100, 0, 1, "", "shown"}},
      {"a knife stroke pressed off the cake", 3, 35, [this] { app.press(nowhere); }, {0, 35, 3, "dKnife", "hidden"}},
      {"a knife stroke let go off the cake",
       3,
       35,
       [this] {
         app.press(nowhere);
         releaseAt(nowhere);
       },
       {0, 35, 3, "dKnife", "hidden"}},
      {"a knife stroke pressed on the cake", 3, 88, [this] { app.press(on("Cake")); }, {100, 0, 6, "", "shown"}},
      {"the nest let go away from the cake", 3, 394, [this] { releaseAt(nowhere); }, {0, 393, 15, "", "shown"}},

  };
  for (const Gesture& gesture : gestures) {
    SCOPED_TRACE(gesture.what);
    playTo(gesture.level, gesture.frame);
    const std::string points = fact("points");
    gesture.act();
    check(gesture.frame, points, gesture.expected);
  }
}

TEST_F(EasterPicks, TheOvenIsSetOneDigitAPressWithTheGlowMovingOn) {
  const struct {
    int frame;
    const char* key;
    const char* shows;
    const char* next;
  } keys[]{{403, "three", "3", "ovenButton.five:level"},
           {404, "five", "35", "ovenButton.zero:level"},
           {405, "zero", "350", "ovenButton.onBtn:level"}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.key);
    playTo(1, key.frame);
    EXPECT_EQ(fact("glow"), std::string("ovenButton.") + key.key + ":level");
    const std::string points = fact("points");
    app.tap(on(std::string("ovenButton.") + key.key));
    EXPECT_EQ(std::stoi(fact("points")) - std::stoi(points), 100);
    app.tick();
    EXPECT_EQ(display(), key.shows);
    EXPECT_EQ(fact("glow"), key.next);
    EXPECT_EQ(fact("hint"), key.frame == 405 ? "17" : "16");
  }
}

TEST_F(EasterPicks, TheFrostingsAnimationsPlayOutBeforeTheNextStepIsArmed) {
  // The least ticks for which each clip plays while the level stands: a scoop, a spoonful, a pour, a stir, a dip
  // into a bowl and the filling of a bag.
  const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): a table read in its rows' order
    int frame;
    const char* what;
    std::function<void()> act;
    int ticks;
  } animations[]{
      {189, "scoop", [this] { releaseAt(on("mixingBowl")); }, 15},
      {191, "spoonful", [this] { app.tap(on("SmallBowl1")); }, 8},
      {192, "second scoop", [this] { app.tap(on("mixingBowl")); }, 15},
      {201, "pour", [this] { releaseAt(on("SmallBowl1")); }, 15},
      {203, "stir", [this] { releaseAt(on("SmallBowl1")); }, 26},
      {220, "dip", [this] { releaseAt(on("SmallBowl1")); }, 10},
      {221, "fill", [this] { app.tap(on("bag1")); }, 14},
  };
  for (const auto& animation : animations) {
    SCOPED_TRACE(animation.what);
    playTo(2, animation.frame);
    const std::string hint = fact("hint");
    animation.act();
    app.tick(animation.ticks - 1);
    EXPECT_EQ(frame(), animation.frame);
    EXPECT_EQ(fact("hint"), hint);
    EXPECT_EQ(level().offer().gesture, kitchen::Offer::Gesture::none);
    EXPECT_GE(ticksToTheNextStop(), 1);
  }
}

TEST_F(EasterPicks, TheStirringSoundsFromTheStirToItsEnd) {
  playTo(2, 203);
  EXPECT_THAT(fact("sounds"), testing::Not(testing::HasSubstr("mixing")));
  releaseAt(on("SmallBowl1"));
  app.tick();
  EXPECT_THAT(fact("sounds"), testing::HasSubstr("mixing"));
  // Still stirring after the ticks that a few frames would last.
  app.tick(20);
  EXPECT_THAT(fact("sounds"), testing::HasSubstr("mixing"));
  ticksToTheNextStop();
  EXPECT_EQ(frame(), 209);
  EXPECT_THAT(fact("sounds"), testing::Not(testing::HasSubstr("mixing")));
}

TEST_F(EasterPicks, WhatGlowsAtEachFrostingStop) {
  const struct {
    int frame;
    const char* glow;
  } stops[]{
      // The empty bowls wait for a spoonful in a glow of their own; everything else has the level's.
      {191, "SmallBowl1:choice;SmallBowl2:choice"},
      {192, ""},
      {194, "SmallBowl2:choice"},
      {200, "RedColor:level;OrangeColor:level"},
      {201, "SmallBowl1:level;SmallBowl2:level"},
      {209, "OrangeColor:level"},
      {210, "SmallBowl2:level"},
      {212, "SmallBowl2:level"},
      {218, "glass1.seat.bag1:level;glass2.seat.bag11:level"},
      {220, "SmallBowl1:level;SmallBowl2:level"},
      {230, "SmallBowl2:level"},
  };
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.frame);
    playTo(2, stop.frame);
    app.tick();
    EXPECT_EQ(fact("glow"), stop.glow);
  }
}

}  // namespace
