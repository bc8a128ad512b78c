#include <ostream>

#include "kitchen/props/PanPlace.h"
#include "tests/games/InLevel.h"

namespace {

using stage::Point;
using stage::Rect;

/// How the player's finger acts.
enum class Gesture {
  /// The button goes down there, and stays down.
  pressOnly,
  /// The button comes up there: the release of what was taken.
  release,
  /// The pointer goes there and then leaves the level, with the button still down.
  rollOut,
  /// The button goes down far from everything and comes up there.
  pressAwayReleaseThere,
  /// A press and its release, on one spot.
  tap,
};

/// Where the finger acts, against what the stop has armed.
enum class At {
  /// The middle of the first armed area.
  inside,
  /// Just left of the first armed area: the pointer off it, the carried copy still over it.
  beside,
  /// Far from every armed area.
  away,
};

/// What the player sees a tick after the gesture.
struct Outcome {
  int frame;
  int pointsAdded;
  const char* carried;
  const char* pointer;
  int hint;
};

struct Pick {
  const char* what;
  int level;
  /// Played up to it; at a drop, with the thing taken.
  int frame;
  Gesture gesture;
  At at;
  Outcome then;
};

std::ostream& operator<<(std::ostream& out, const Pick& pick) { return out << pick.what; }

/// Above the worktop, clear of the hint card, the clock and every thing.
constexpr Point clearOfAll{400, 20};

class MeatloafPicks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  MeatloafPicks() : InLevel("MeatloafCake") {}

  int points() { return std::stoi(fact("points")); }
  Point where(At at) {
    const auto spots = level().offer().spots;
    if (spots.empty()) throw std::logic_error("nothing is armed");
    const Rect first = spots.front().area;
    switch (at) {
      case At::inside:
        return first.centre();
      case At::beside:
        return {first.x - 4, first.centre().y};
      case At::away:
        return clearOfAll;
    }
    return {};
  }
};

TEST_P(MeatloafPicks, IsJudgedAsItsStopSays) {
  const Pick& pick = GetParam();
  playTo(pick.level, pick.frame);
  const int before = points();
  const Point point = where(pick.at);
  switch (pick.gesture) {
    case Gesture::pressOnly:
      app.move(point);
      app.press(point);
      break;
    case Gesture::release:
      app.move(point);
      app.release(point);
      break;
    case Gesture::rollOut:
      app.move(point);
      app.stage().leave();
      break;
    case Gesture::pressAwayReleaseThere:
      app.move(clearOfAll);
      app.press(clearOfAll);
      app.move(point);
      app.release(point);
      break;
    case Gesture::tap:
      app.tap(point);
      break;
  }
  app.tick();
  EXPECT_EQ(frame(), pick.then.frame);
  EXPECT_EQ(points() - before, pick.then.pointsAdded);
  EXPECT_EQ(fact("carried"), pick.then.carried);
  EXPECT_EQ(fact("pointer"), pick.then.pointer);
  EXPECT_EQ(fact("hint"), std::to_string(pick.then.hint));
}

using enum Gesture;
using enum At;

INSTANTIATE_TEST_SUITE_P(
    GrindingAndChopping, MeatloafPicks,
    testing::Values(
        Pick{"the bowl over the grinder with the pointer beside it goes under",
             1,
             6,
             release,
             beside,
             {7, 100, "", "shown", 2}},
        Pick{"the bowl let go away from the grinder goes back", 1, 6, release, away, {5, 0, "", "shown", 1}},
        Pick{"the bowl carried out of the level over the grinder goes under",
             1,
             6,
             rollOut,
             inside,
             {7, 100, "", "shown", 2}},
        Pick{"the beef carried out of the level away from the grinder goes back",
             1,
             16,
             rollOut,
             away,
             {15, 0, "", "shown", 4}},
        Pick{"the grinder's button goes down on the press", 1, 9, pressOnly, inside, {10, 100, "", "shown", 3}},
        Pick{"a knife stroke counts on the press", 1, 45, pressOnly, inside, {46, 100, "", "shown", 8}},
        Pick{"a finger lifted on the board after a press elsewhere is no stroke",
             1,
             45,
             pressAwayReleaseThere,
             inside,
             {45, 0, "dKnife", "hidden", 8}},
        Pick{"a tap away from the board leaves the knife in the hand",
             1,
             50,
             tap,
             away,
             {50, 0, "dKnife", "hidden", 9}}));

INSTANTIATE_TEST_SUITE_P(
    MashedPotatoes, MeatloafPicks,
    testing::Values(
        Pick{"the masher mashes on a press on the bowl", 2, 94, pressOnly, inside, {95, 100, "", "shown", 6}},
        Pick{"the hob goes on by the press on its switch", 2, 304, pressOnly, inside, {305, 100, "", "shown", 13}},
        Pick{"the garlic over the pan with the pointer beside it goes in",
             2,
             331,
             release,
             beside,
             {332, 100, "", "shown", 16}},
        Pick{"the garlic let go away goes back", 2, 331, release, away, {330, 0, "", "shown", 15}}));

INSTANTIATE_TEST_SUITE_P(
    Meatloaves, MeatloafPicks,
    testing::Values(
        Pick{"a load goes on the press on a pan, and the level stands while it fills",
             3,
             455,
             pressOnly,
             inside,
             {455, 0, "", "shown", 19}},
        Pick{"a finger lifted on a pan after a press elsewhere loads nothing",
             3,
             455,
             pressAwayReleaseThere,
             inside,
             {455, 0, "dSpatula", "hidden", 19}},
        Pick{"a press on the bowl scores, and the pointer stays hidden while it scoops",
             3,
             456,
             pressOnly,
             inside,
             {456, 100, "", "hidden", 20}},
        Pick{"a pan goes into the oven place under the pointer", 3, 478, release, inside, {479, 100, "", "shown", 29}},
        Pick{"a pan over an oven place with the pointer beside it goes back",
             3,
             478,
             release,
             beside,
             {477, 0, "", "shown", 29}},
        Pick{"the three of the panel keys in on the press", 3, 487, pressOnly, inside, {488, 100, "", "shown", 31}},
        Pick{"a hot pan carried out of the level over a counter place is set there",
             3,
             499,
             rollOut,
             inside,
             {500, 100, "", "shown", 36}},
        Pick{"a hot pan with the pointer beside the counter places goes back",
             3,
             499,
             release,
             beside,
             {498, 0, "", "shown", 36}},
        Pick{"a cooled pan over the board with the pointer beside it is set there",
             3,
             513,
             release,
             beside,
             {514, 100, "", "shown", 39}},
        Pick{"a cooled pan let go away goes back", 3, 513, release, away, {512, 0, "", "shown", 39}}));

INSTANTIATE_TEST_SUITE_P(
    Assembly, MeatloafPicks,
    testing::Values(
        Pick{"the spatula over the bowl scoops, and the level stands while it does",
             4,
             8,
             release,
             beside,
             {8, 100, "", "shown", 2}},
        Pick{"a spreading stroke counts on the press", 4, 10, pressOnly, inside, {10, 100, "", "shown", 3}},
        Pick{"a finger lifted on the stand after a press elsewhere spreads nothing",
             4,
             10,
             pressAwayReleaseThere,
             inside,
             {10, 0, "dSpatula", "hidden", 3}},
        Pick{"the bag opens on the press", 4, 51, pressOnly, inside, {52, 100, "", "shown", 10}},
        Pick{"a piping stroke counts on the press", 4, 87, pressOnly, inside, {87, 100, "", "shown", 14}},
        Pick{"the slice over the plate with the pointer beside it is served",
             4,
             132,
             release,
             beside,
             {133, 100, "", "shown", 21}},
        Pick{"the slice let go away goes back to the cake", 4, 132, release, away, {131, 0, "", "shown", 20}}));

}  // namespace
