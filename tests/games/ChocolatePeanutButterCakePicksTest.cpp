#include <ostream>

#include "kitchen/props/Spatula.h"
#include "stage/Picture.h"
#include "tests/games/InLevel.h"

namespace {

using stage::Point;
using stage::Rect;

/// How the player's finger acts.
enum class Gesture {
  /// The button comes up there, having gone down on the take: a drag's release.
  release,
  /// The button goes down there and stays down.
  press,
  /// The button goes down far from everything, and comes up there: a finger that slides onto the target.
  slideOn,
};

/// Where the finger acts, against what the stop has armed.
enum class At {
  /// The middle of the first armed area.
  inside,
  /// The middle of the last armed area.
  insideLast,
  /// Just left of the first armed area: the pointer off it, the carried copy still over it.
  beside,
  /// Far from every armed area.
  away,
  /// The middle of the thing that the row names, armed or not.
  onThing,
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
  const char* thing = "";
};

std::ostream& operator<<(std::ostream& out, const Pick& pick) { return out << pick.what; }

constexpr Point farAway{400, 20};

class PeanutPicks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  PeanutPicks() : InLevel("ChocolatePeanutButterCake") {}

  Point where(const Pick& pick) {
    const auto spots = level().offer().spots;
    if (spots.empty()) throw std::logic_error("nothing is armed");
    const Rect first = spots.front().area;
    switch (pick.at) {
      case At::inside:
        return first.centre();
      case At::insideLast:
        return spots.back().area.centre();
      case At::beside:
        return {first.x - 6, first.centre().y};
      case At::away:
        return farAway;
      case At::onThing:
        return on(pick.thing);
    }
    return {};
  }
};

TEST_P(PeanutPicks, IsJudgedAsItsStopSays) {
  const Pick& pick = GetParam();
  playTo(pick.level, pick.frame);
  const Point point = where(pick);
  switch (pick.gesture) {
    case Gesture::release:
      app.move(point);
      app.release(point);
      break;
    case Gesture::press:
      app.press(point);
      break;
    case Gesture::slideOn:
      app.press(farAway);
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
    Batter, PeanutPicks,
    testing::Values(Pick{"the flour over the bowl, the pointer beside it, goes in",
                         1,
                         20,
                         release,
                         beside,
                         {21, 100, "", "shown", 1}},
                    Pick{"the flour away goes back", 1, 20, release, away, {19, 0, "", "shown", 1}},
                    Pick{"a finger that slides onto the mixer does not start it",
                         1,
                         174,
                         slideOn,
                         inside,
                         {174, 700, "", "shown", 8}},
                    Pick{"a press on the mixer starts it", 1, 174, press, inside, {175, 800, "", "shown", 8}},
                    Pick{"the first egg away goes back", 1, 406, release, away, {405, 1300, "", "shown", 14}}));

INSTANTIATE_TEST_SUITE_P(
    Pans, PeanutPicks,
    testing::Values(
        Pick{
            "the butter over a pan, the pointer beside it, goes back", 2, 17, release, beside, {16, 0, "", "shown", 1}},
        Pick{"the butter greases the pan under the pointer", 2, 17, release, inside, {17, 100, "", "shown", 1}},
        Pick{"the butter on the pan already greased goes back",
             2,
             19,
             release,
             onThing,
             {18, 100, "", "shown", 2},
             "phit1"},
        Pick{"a finger that slides onto a pan dusts nothing", 2, 37, slideOn, inside, {37, 300, "dSpoon", "hidden", 4}},
        Pick{"a press on a pan dusts it, for nothing", 2, 37, press, inside, {37, 300, "", "shown", 4}},
        Pick{"a finger that slides onto the flour fills nothing",
             2,
             38,
             slideOn,
             inside,
             {38, 300, "dSpoon", "hidden", 5}},
        Pick{"a press on the flour fills the spoon, which stays the hand",
             2,
             38,
             press,
             inside,
             {39, 400, "", "hidden", 5}},
        Pick{
            "the bowl over a pan, the pointer beside it, goes back", 2, 57, release, beside, {56, 400, "", "shown", 7}},
        Pick{"the rest of the batter beside the empty pan stays in the hand",
             2,
             58,
             release,
             beside,
             {58, 500, "dB3", "hidden", 8}},
        Pick{"and over the filled pan", 2, 58, release, onThing, {58, 500, "dB3", "hidden", 8}, "phit1"},
        Pick{"a pan over an oven place, the pointer beside it, goes back",
             2,
             90,
             release,
             beside,
             {89, 700, "", "shown", 10}},
        Pick{"a pan over the oven place already filled goes back",
             2,
             92,
             release,
             onThing,
             {91, 800, "", "shown", 10},
             "oven.place1"},
        Pick{"a hot pan beside the counter places stays in the hand",
             2,
             112,
             release,
             beside,
             {112, 1600, "dCakePan", "hidden", 17}},
        Pick{"a hot pan goes on either free place", 2, 112, release, insideLast, {113, 1700, "", "shown", 17}},
        Pick{"a cooled pan over the rack, the pointer beside it, turns out",
             2,
             129,
             release,
             beside,
             {129, 2000, "", "shown", 20}},
        Pick{"the place of the pan already turned out takes nothing",
             2,
             151,
             press,
             onThing,
             {151, 2100, "", "shown", 23},
             "cakePan3"}));

INSTANTIATE_TEST_SUITE_P(
    Frosting, PeanutPicks,
    testing::Values(
        Pick{"the butter over the bowl, the pointer beside it, goes in",
             3,
             21,
             release,
             beside,
             {22, 100, "", "shown", 2}},
        Pick{"the butter away goes back", 3, 21, release, away, {20, 0, "", "shown", 1}},
        Pick{
            "a finger that slides onto the mixer does not start it", 3, 49, slideOn, inside, {49, 300, "", "shown", 4}},
        Pick{"a press on the mixer starts it", 3, 49, press, inside, {50, 400, "", "shown", 4}}));

INSTANTIATE_TEST_SUITE_P(
    Layers, PeanutPicks,
    testing::Values(Pick{"a layer over the stand, the pointer beside it, is set on",
                         4,
                         13,
                         release,
                         beside,
                         {14, 100, "", "shown", 2}},
                    Pick{"a layer away goes back", 4, 13, release, away, {12, 0, "", "shown", 1}},
                    Pick{"the knife over the bowl, the pointer beside it, is loaded",
                         4,
                         15,
                         release,
                         beside,
                         {16, 200, "", "hidden", 2}},
                    Pick{"the knife away goes back", 4, 15, release, away, {14, 100, "", "shown", 2}},
                    Pick{"the loaded knife pressed beside the cake stays in the hand",
                         4,
                         31,
                         press,
                         beside,
                         {31, 200, "dKnife", "hidden", 3}},
                    Pick{"a finger that slides onto the cake spreads nothing",
                         4,
                         31,
                         slideOn,
                         inside,
                         {31, 200, "dKnife", "hidden", 3}},
                    Pick{"a press on the cake spreads the frosting", 4, 31, press, inside, {32, 300, "", "hidden", 3}},
                    Pick{"a finger that slides onto the bowl takes no more",
                         4,
                         75,
                         slideOn,
                         inside,
                         {75, 600, "dKnife", "hidden", 7}},
                    Pick{"a press on the bowl loads the knife", 4, 75, press, inside, {76, 700, "", "hidden", 7}},
                    Pick{"the glaze over the cake, the pointer beside it, pours",
                         4,
                         158,
                         release,
                         beside,
                         {159, 900, "", "shown", 10}},
                    Pick{"the cups away go back", 4, 185, release, away, {184, 1000, "", "shown", 12}}));

class PeanutLooks : public InLevel {
 protected:
  PeanutLooks() : InLevel("ChocolatePeanutButterCake") {}

  /// The wisps of steam that show now.
  int steamShowing() {
    int wisps = 0;
    for (const auto& node : level().worktop().air().children()) {
      const auto* picture = dynamic_cast<const stage::Picture*>(node.get());
      if (picture && picture->visible && picture->info().name == "effects/steam") ++wisps;
    }
    return wisps;
  }
};

TEST_F(PeanutLooks, NeitherPanGlowsWhileTheFirstFillsThenTheEmptyOneDoes) {
  playTo(2, 57);
  app.move(on("phit1"));
  app.release(on("phit1"));
  for (int tick = 0; tick < 200 && frame() == 57; ++tick) {
    EXPECT_EQ(fact("glow"), "") << "tick " << tick;
    app.tick();
  }
  EXPECT_EQ(frame(), 58);
  EXPECT_EQ(fact("glow"), "phit2:choice");
}

TEST_F(PeanutLooks, TheHandIsTheSpoonFromTakingMoreFlourUntilTheOtherPanIsDusted) {
  playTo(2, 38);
  app.tap(level().offer().spots.front().area.centre());
  for (int tick = 0; tick < 200 && level().offer().spots.empty(); ++tick) {
    EXPECT_EQ(fact("pointer"), "hidden") << "frame " << frame();
    app.tick();
  }
  EXPECT_EQ(frame(), 49);
  EXPECT_EQ(fact("pointer"), "hidden");
  app.press(level().offer().spots.front().area.centre());
  EXPECT_EQ(fact("pointer"), "shown") << "the dusted pan lets the spoon go";
}

TEST_F(PeanutLooks, AHotPanSteamsAsSoonAsItIsOnTheCounter) {
  playTo(2, 112);
  const Point free = level().offer().spots.front().area.centre();
  app.move(free);
  app.release(free);
  int seen = 0;
  for (int tick = 0; tick < 40; ++tick) {
    app.tick();
    seen = std::max(seen, steamShowing());
  }
  EXPECT_EQ(frame(), 113) << "before the cooling";
  EXPECT_GT(seen, 0);
}

TEST_F(PeanutLooks, TheKnifeComesBackCleanFromTheTopAndLoadedFromTheBowl) {
  const auto load = [this] { return level().worktop().thing<kitchen::Spatula>("knife").load(); };
  playTo(4, 31);
  EXPECT_GT(load(), 0);
  playTo(4, 62);
  EXPECT_GT(load(), 0);
  playTo(4, 75);
  EXPECT_EQ(load(), 0);
  playTo(4, 89);
  EXPECT_GT(load(), 0);
}

}  // namespace
