#include <ostream>

#include "tests/games/InLevel.h"

namespace {

using stage::Point;
using stage::Rect;

/// How the player's finger acts. Carried tap by tap, a take and a drop are both presses.
enum class Gesture {
  /// A press and its release, on one spot.
  tap,
  /// The button goes down and stays there.
  pressOnly,
  /// The button comes up there, having gone down on the take: a drag's release.
  releaseOnly,
};

/// Where the finger acts, against what the stop has armed.
enum class At {
  /// The middle of the first armed area.
  inside,
  /// The middle of the last armed area: the second egg, the last rose, the last free spot.
  insideLast,
  /// Just left of the first armed area: the pointer off it, the carried copy still over it.
  beside,
  /// Far from every armed area.
  away,
};

/// What the player sees a tick after the gesture.
struct Outcome {
  int frame;
  int points;
  const char* carried;
  const char* pointer;
  int hint;
};

struct Pick {
  const char* what;
  int level;
  int frame;
  Gesture gesture;
  At at;
  Outcome then;
};

std::ostream& operator<<(std::ostream& out, const Pick& pick) { return out << pick.what; }

class ApplePicks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  ApplePicks() : InLevel("AppleCake") {}

  Point where(At at) {
    const auto spots = level().offer().spots;
    if (spots.empty()) throw std::logic_error("nothing is armed");
    const Rect first = spots.front().area;
    switch (at) {
      case At::inside:
        return first.centre();
      case At::insideLast:
        return spots.back().area.centre();
      case At::beside:
        return {first.x - 6, first.centre().y};
      case At::away:
        return {400, 20};
    }
    return {};
  }
};

TEST_P(ApplePicks, IsJudgedAsItsStopSays) {
  const Pick& pick = GetParam();
  playTo(pick.level, pick.frame);
  const Point point = where(pick.at);
  switch (pick.gesture) {
    case Gesture::tap:
      app.tap(point);
      break;
    case Gesture::pressOnly:
      app.press(point);
      break;
    case Gesture::releaseOnly:
      app.move(point);
      app.release(point);
      break;
  }
  app.tick();
  EXPECT_EQ(frame(), pick.then.frame);
  EXPECT_EQ(fact("points"), std::to_string(pick.then.points));
  EXPECT_EQ(fact("carried"), pick.then.carried);
  EXPECT_EQ(fact("pointer"), pick.then.pointer);
  EXPECT_EQ(fact("hint"), std::to_string(pick.then.hint));
}

using enum Gesture;
using enum At;

INSTANTIATE_TEST_SUITE_P(
    Batter, ApplePicks,
    testing::Values(
        Pick{"either egg is taken", 1, 6, tap, insideLast, {7, 0, "dEgg", "hidden", 1}},
        Pick{"a press beside the eggs takes nothing", 1, 6, tap, away, {6, 0, "", "shown", 1}},
        Pick{"the take's own release over the bowl drops nothing",
             1,
             7,
             releaseOnly,
             inside,
             {7, 0, "dEgg", "hidden", 1}},
        Pick{"the egg over the bowl, the pointer beside it, drops nothing",
             1,
             7,
             tap,
             beside,
             {7, 0, "dEgg", "hidden", 1}},
        Pick{"a press inside the bowl drops the egg", 1, 7, pressOnly, inside, {8, 100, "", "shown", 1}},
        Pick{"the vanilla opens on the press", 1, 83, pressOnly, inside, {84, 400, "", "shown", 5}},
        Pick{"the spoon carried again stays in the hand beside the bowl",
             1,
             204,
             tap,
             beside,
             {204, 1100, "fspoon", "hidden", 12}},
        Pick{"and a press inside the bowl tips it in", 1, 204, pressOnly, inside, {205, 1200, "", "shown", 12}},
        Pick{"the mixer runs on the press", 1, 241, pressOnly, inside, {242, 1600, "", "shown", 16}}));

INSTANTIATE_TEST_SUITE_P(
    Roses, ApplePicks,
    testing::Values(
        Pick{"the take's own release over the board drops nothing",
             2,
             227,
             releaseOnly,
             inside,
             {227, 1500, "dApple", "hidden", 15}},
        Pick{"the slice over the board, the pointer beside it, drops nothing",
             2,
             227,
             tap,
             beside,
             {227, 1500, "dApple", "hidden", 15}},
        Pick{"a press inside the board lays the slice", 2, 227, pressOnly, inside, {228, 1600, "", "shown", 16}},
        Pick{"the rose beside the plate's spots stays in the hand",
             2,
             239,
             tap,
             beside,
             {239, 2100, "dRose", "hidden", 21}},
        Pick{"the rose goes to any free spot", 2, 239, pressOnly, insideLast, {240, 2200, "", "shown", 22}}));

INSTANTIATE_TEST_SUITE_P(
    Bake, ApplePicks,
    testing::Values(
        Pick{"any rose on the plate is chosen", 3, 30, tap, insideLast, {31, 100, "rose", "hidden", 2}},
        Pick{"the choosing's own release over a spot sets nothing",
             3,
             31,
             releaseOnly,
             inside,
             {31, 100, "rose", "hidden", 2}},
        Pick{"the rose beside the spots stays in the hand", 3, 31, tap, beside, {31, 100, "rose", "hidden", 2}},
        Pick{"a press inside a free spot sets it", 3, 31, pressOnly, inside, {32, 200, "", "shown", 3}},
        Pick{"the pan beside the oven stays in the hand", 3, 42, tap, beside, {42, 700, "dTray", "hidden", 8}},
        Pick{"a press inside the oven puts it in", 3, 42, pressOnly, inside, {43, 800, "", "shown", 9}},
        Pick{"a key acts on the press, for nothing", 3, 49, pressOnly, inside, {50, 900, "", "shown", 10}}));

INSTANTIATE_TEST_SUITE_P(
    Decorate, ApplePicks,
    testing::Values(
        Pick{"any grape of the glowing bunch is taken", 4, 10, tap, insideLast, {11, 100, "dGrape", "hidden", 2}},
        Pick{"the grape beside the spots stays in the hand", 4, 11, tap, beside, {11, 100, "dGrape", "hidden", 2}},
        Pick{"the take's own release over a spot sets nothing",
             4,
             11,
             releaseOnly,
             inside,
             {11, 100, "dGrape", "hidden", 2}},
        Pick{"the grape goes to any free spot", 4, 11, pressOnly, insideLast, {12, 200, "", "shown", 3}},
        Pick{"a red grape goes beside a black one", 4, 21, pressOnly, inside, {22, 700, "", "shown", 8}},
        Pick{"the frosting over the cake, the pointer beside it, stays in the hand",
             4,
             31,
             tap,
             beside,
             {31, 1100, "dFrosting", "hidden", 12}},
        Pick{"the chips go on with a press on the ice cream", 4, 50, pressOnly, inside, {51, 1300, "", "shown", 13}}));

/// A stop whose action starts an animation of a clip: the level goes on only when that clip has played to its end.
struct HandBack {
  const char* what;
  int level;
  int frame;
  /// Ticks from the action until the next stop is armed.
  int ticks;
  int next;
  /// Whether the next stop opens a new scene, which slides in as it is armed.
  bool newScene = false;
};

std::ostream& operator<<(std::ostream& out, const HandBack& handBack) { return out << handBack.what; }

class AppleHandBacks : public InLevel, public testing::WithParamInterface<HandBack> {
 protected:
  AppleHandBacks() : InLevel("AppleCake") {}
};

TEST_P(AppleHandBacks, ArmTheNextStopOnlyWhenTheClipHandsBack) {
  const HandBack& handBack = GetParam();
  playTo(handBack.level, handBack.frame);
  app.tap(level().offer().spots.front().area.centre());
  app.tick(handBack.ticks - 1);
  EXPECT_THAT(level().offer().spots, testing::IsEmpty());
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(fact("pointer"), "shown");
  app.tick();
  EXPECT_EQ(frame(), handBack.next);
  EXPECT_THAT(level().offer().spots, testing::Not(testing::IsEmpty()));
  if (!handBack.newScene) {
    EXPECT_TRUE(level().motions().idle()) << "the animation has played to its end";
  }
}

INSTANTIATE_TEST_SUITE_P(Roses, AppleHandBacks,
                         testing::Values(HandBack{"the colander's first portion", 2, 214, 12, 216},
                                         HandBack{"the towel plate's first portion", 2, 216, 12, 218},
                                         HandBack{"the colander's second portion", 2, 218, 12, 220},
                                         HandBack{"the towel plate's second portion", 2, 220, 13, 222},
                                         HandBack{"the colander's third portion", 2, 222, 12, 224},
                                         HandBack{"the towel plate's third portion", 2, 224, 13, 226, true},
                                         HandBack{"the board rolls the bud", 2, 230, 9, 232},
                                         HandBack{"the board wraps the rose", 2, 236, 9, 238},
                                         HandBack{"the board wraps the last rose", 2, 292, 9, 294}));

INSTANTIATE_TEST_SUITE_P(Decorate, AppleHandBacks,
                         testing::Values(HandBack{"the stand shows the frosting", 4, 31, 67, 49}));

class AppleCards : public InLevel {
 protected:
  AppleCards() : InLevel("AppleCake") {}
};

TEST_F(AppleCards, TheBatterLevelShowsItsFirstCardFromItsFirstFrameAndBothEggsGlow) {
  playTo(1, 1);
  EXPECT_EQ(fact("hint"), "1");
  playTo(1, 6);
  EXPECT_EQ(fact("hint"), "1");
  const std::string glow = fact("glow");
  EXPECT_EQ(std::ranges::count(glow, ';'), 1) << glow;
  EXPECT_THAT(glow, testing::StartsWith("tbowl.")) << glow;
}

TEST_F(AppleCards, TheChipsCardStaysToTheEnd) {
  playTo(4, 50);
  EXPECT_EQ(fact("hint"), "13");
  playTo(4, 62);
  EXPECT_EQ(fact("hint"), "13");
}

}  // namespace
