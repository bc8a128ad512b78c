#include <ostream>

#include "tests/games/InLevel.h"

namespace {

using kitchen::Offer;
using stage::Point;
using stage::Rect;

/// How the player's finger acts.
enum class Gesture {
  /// A press and its release, on one spot.
  tap,
  /// The button goes down and stays there.
  pressOnly,
  /// The button comes up there, having gone down on the take: a drag's release.
  releaseOnly,
  /// The button goes down far from every armed area and comes up there: a finger lifted on the spot.
  liftedOn,
};

/// Where the finger acts, against what the stop has armed.
enum class At {
  /// The middle of the first armed area.
  inside,
  /// The middle of the last armed area: the last leaf, the last free place.
  insideLast,
  /// Just left of the first armed area: the pointer off it, the carried copy still over it.
  beside,
  /// Far from every armed area.
  away,
};

/// What the player sees once the level waits again: a tick after the gesture, or when what it started has played.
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

constexpr Point farAway{420, 40};

class PumpkinLevel : public InLevel {
 protected:
  PumpkinLevel() : InLevel("VedazadEdizorIrur") {}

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
        return farAway;
    }
    return {};
  }
  void act(Gesture gesture, Point point) {
    switch (gesture) {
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
      case Gesture::liftedOn:
        app.move(farAway);
        app.press(farAway);
        app.tick();
        app.move(point);
        app.release(point);
        break;
    }
  }
  /// Ticks until something is armed again, at most `limit`.
  void untilArmed(int limit = 400) {
    for (int tick = 0; tick < limit && level().offer().gesture == Offer::Gesture::none; ++tick) app.tick();
  }
};

class PumpkinPicks : public PumpkinLevel, public testing::WithParamInterface<Pick> {};

TEST_P(PumpkinPicks, IsJudgedAsItsStopSays) {
  const Pick& pick = GetParam();
  playTo(pick.level, pick.frame);
  act(pick.gesture, where(pick.at));
  app.tick();
  untilArmed();
  EXPECT_EQ(frame(), pick.then.frame);
  EXPECT_EQ(fact("points"), std::to_string(pick.then.points));
  EXPECT_EQ(fact("carried"), pick.then.carried);
  EXPECT_EQ(fact("pointer"), pick.then.pointer);
  EXPECT_EQ(fact("hint"), std::to_string(pick.then.hint));
}

using enum Gesture;
using enum At;

INSTANTIATE_TEST_SUITE_P(
    Crust, PumpkinPicks,
    testing::Values(
        Pick{"an oven key acts on the press, for nothing", 1, 11, pressOnly, inside, {12, 0, "", "shown", 3}},
        Pick{"the lid over its dish, the pointer beside it, is put there",
             1,
             21,
             releaseOnly,
             beside,
             {22, 200, "", "shown", 5}},
        Pick{"the lid let go away goes back to be taken again", 1, 21, releaseOnly, away, {20, 100, "", "shown", 4}},
        Pick{"the crumbs over the bowl, the pointer beside it, go in",
             1,
             32,
             releaseOnly,
             beside,
             {37, 800, "", "shown", 12}},
        Pick{"the dish is pressed flat on the press", 1, 79, pressOnly, inside, {81, 1300, "", "shown", 17}}));

INSTANTIATE_TEST_SUITE_P(
    Filling, PumpkinPicks,
    testing::Values(
        Pick{"an egg over the bowl, the pointer beside it, goes in",
             2,
             21,
             releaseOnly,
             beside,
             {23, 200, "", "shown", 5}},
        Pick{"an egg let go away goes back to be taken again", 2, 21, releaseOnly, away, {20, 100, "", "shown", 4}},
        Pick{"the vanilla opens on the press", 2, 47, pressOnly, inside, {48, 700, "", "shown", 10}}));

INSTANTIATE_TEST_SUITE_P(
    Frosting, PumpkinPicks,
    testing::Values(
        Pick{"the cream over the bowl, the pointer beside it, goes in",
             3,
             7,
             releaseOnly,
             beside,
             {15, 100, "", "shown", 2}},
        Pick{"the cream let go away goes back to be taken again", 3, 7, releaseOnly, away, {6, 0, "", "shown", 1}},
        Pick{"the vanilla opens on the press", 3, 60, pressOnly, inside, {61, 700, "", "shown", 8}},
        Pick{"the bag is twisted on the press, and its card stays",
             3,
             137,
             pressOnly,
             inside,
             {138, 1800, "", "shown", 18}}));

INSTANTIATE_TEST_SUITE_P(
    Leaves, PumpkinPicks,
    testing::Values(
        Pick{"the dough over the board, the pointer beside it, is put there",
             4,
             7,
             releaseOnly,
             beside,
             {8, 100, "", "shown", 2}},
        Pick{"the cutter is taken on the press, for nothing",
             4,
             21,
             pressOnly,
             inside,
             {22, 400, "dCutter", "hidden", 5}},
        Pick{"a press on a spot cuts nothing", 4, 22, pressOnly, inside, {22, 400, "dCutter", "hidden", 5}},
        Pick{"the cutter let go on a spot cuts it", 4, 22, releaseOnly, insideLast, {23, 500, "dCutter", "hidden", 7}},
        Pick{"the cutter over a spot, the pointer beside it, cuts nothing",
             4,
             22,
             releaseOnly,
             beside,
             {22, 400, "dCutter", "hidden", 5}},
        Pick{"a leaf over the plate, the pointer beside it, stays in the hand",
             4,
             51,
             releaseOnly,
             beside,
             {51, 1200, "dSlice", "hidden", 14}},
        Pick{"a leaf let go away stays in the hand", 4, 51, releaseOnly, away, {51, 1200, "dSlice", "hidden", 14}},
        Pick{"a leaf let go on the plate is laid there", 4, 51, releaseOnly, inside, {52, 1300, "", "shown", 15}}));

INSTANTIATE_TEST_SUITE_P(
    Decorate, PumpkinPicks,
    testing::Values(
        Pick{"a carved pumpkin over its plate, the pointer beside it, stays in the hand",
             4,
             115,
             releaseOnly,
             beside,
             {115, 2400, "ball", "hidden", 26}},
        Pick{"a carved pumpkin let go on its plate is set there",
             4,
             115,
             releaseOnly,
             inside,
             {116, 2500, "", "shown", 27}},
        Pick{"any green piece is shaped on the press", 4, 131, pressOnly, insideLast, {132, 2700, "", "shown", 30}},
        Pick{"the first cone let go away goes back to be taken again",
             4,
             137,
             releaseOnly,
             away,
             {136, 3100, "", "shown", 34}},
        Pick{"a cone beside the free places stays in the hand",
             4,
             139,
             releaseOnly,
             beside,
             {139, 3200, "dCone", "hidden", 35}},
        Pick{"a cone goes on any free place", 4, 139, releaseOnly, insideLast, {140, 3300, "", "shown", 36}},
        Pick{"the spatula lifted on the cake spreads nothing",
             4,
             175,
             liftedOn,
             inside,
             {175, 3800, "dSpatula", "hidden", 41}},
        Pick{"the spatula spreads on a press on the cake",
             4,
             175,
             pressOnly,
             inside,
             {177, 3900, "dSpatula", "hidden", 42}},
        Pick{"a small pumpkin beside the cake's places stays in the hand",
             4,
             216,
             releaseOnly,
             beside,
             {216, 4500, "dPumpkin", "hidden", 48}},
        Pick{"a small pumpkin goes on any free place", 4, 216, releaseOnly, insideLast, {217, 4600, "", "shown", 49}}));

/// How many nodes glow so.
long glowing(const std::string& glow, const std::string& kind) {
  long count = 0;
  for (size_t at = glow.find(kind); at != std::string::npos; at = glow.find(kind, at + 1)) ++count;
  return count;
}

TEST_F(PumpkinLevel, TheCutterSpotsGlowInTheirOwnColourAndAllGoDarkWhileOneIsCut) {
  playTo(4, 22);
  EXPECT_EQ(glowing(fact("glow"), ":own"), 8) << fact("glow");
  const Point spot = level().offer().spots.front().area.centre();
  act(Gesture::releaseOnly, spot);
  app.tick(2);
  EXPECT_EQ(glowing(fact("glow"), ":own"), 0) << fact("glow");
  EXPECT_EQ(fact("pointer"), "shown") << "the cutter has left the hand for the cut";
  untilArmed();
  EXPECT_EQ(glowing(fact("glow"), ":own"), 7) << fact("glow");
  EXPECT_EQ(fact("pointer"), "hidden");
}

TEST_F(PumpkinLevel, TheConePlacesGlowAndTheCakesPlacesDoNot) {
  playTo(4, 139);
  EXPECT_EQ(glowing(fact("glow"), "splate.seat.pclick"), 4) << fact("glow");
  playTo(4, 216);
  EXPECT_EQ(glowing(fact("glow"), "stand."), 0)
      << "nothing on the cake glows, nor the leaves set on it: " << fact("glow");
}

/// A stop whose action starts a prop's animation: while it plays nothing is armed and a second action does nothing,
/// and the next stop is armed only once it has played to its end.
struct HandBack {
  const char* what;
  int level;
  int frame;
  Gesture gesture;
  int next;
  /// Whether the next stop opens a new scene, which slides in as it is armed.
  bool newScene = false;
};

std::ostream& operator<<(std::ostream& out, const HandBack& handBack) { return out << handBack.what; }

class PumpkinHandBacks : public PumpkinLevel, public testing::WithParamInterface<HandBack> {};

TEST_P(PumpkinHandBacks, ArmTheNextStopOnlyWhenTheAnimationHasPlayed) {
  const HandBack& handBack = GetParam();
  playTo(handBack.level, handBack.frame);
  const auto spots = level().offer().spots;
  act(handBack.gesture, spots.front().area.centre());
  app.tick(3);
  EXPECT_THAT(level().offer().spots, testing::IsEmpty()) << "nothing is armed while it plays";
  const std::string points = fact("points");
  act(handBack.gesture, spots.back().area.centre());
  app.tick();
  EXPECT_EQ(fact("points"), points) << "a second action while it plays does nothing";
  untilArmed();
  EXPECT_EQ(frame(), handBack.next);
  if (!handBack.newScene) {
    EXPECT_TRUE(level().motions().idle()) << "the animation has played to its end";
  }
}

INSTANTIATE_TEST_SUITE_P(All, PumpkinHandBacks,
                         testing::Values(HandBack{"the crumbs are tipped into the bowl", 1, 32, releaseOnly, 37},
                                         HandBack{"the butter is poured in", 1, 38, releaseOnly, 46},
                                         HandBack{"the crust is mixed", 1, 55, tap, 70, true},
                                         HandBack{"an egg is cracked in", 2, 21, releaseOnly, 23},
                                         HandBack{"the filling is blended", 2, 59, tap, 79},
                                         HandBack{"the cream is poured in", 3, 7, releaseOnly, 15},
                                         HandBack{"the frosting is blended", 3, 72, tap, 98, true},
                                         HandBack{"the fondant is rolled out", 4, 10, tap, 12},
                                         HandBack{"a leaf is cut", 4, 22, releaseOnly, 23},
                                         HandBack{"a green piece is shaped into a cone", 4, 131, tap, 132},
                                         HandBack{"the spatula spreads the top", 4, 175, pressOnly, 177},
                                         HandBack{"the spatula takes more frosting", 4, 177, pressOnly, 179}));

}  // namespace
