#include "tests/games/Picks.h"

// How the cupcakes judge each pick: a thing is taken by a press and put down by a later press while its copy lies
// over the place, wherever the pointer is; a tool that the level holds for the player presses with the pointer itself;
// a release does nothing; and whatever is done, the level moves on with the next tick, not at once.

namespace {

using stage::Point;
using stage::Rect;

/// Clear of every thing and place in all four levels.
constexpr Point nowhere{400, 40};

enum class Where {
  /// The middle of the first armed hit area.
  inside,
  /// Just off the first armed hit area, where the carried copy still overlaps it.
  beside,
  /// Far from every target, with the copy clear of them all.
  away,
};

class CupcakesPicks : public InLevel {
 public:
  CupcakesPicks() : InLevel("Cupcakes") {}

  using InLevel::app;
  using InLevel::fact;

  Point spotFor(Where where) {
    if (level().offer().spots.empty()) {
      ADD_FAILURE() << "nothing is armed at frame " << frame();
      return nowhere;
    }
    const Rect area = level().offer().spots.front().area;
    if (where == Where::inside) return area.centre();
    if (where == Where::away) return nowhere;
    const Point centre = area.centre();
    for (const Point candidate : {Point{area.x - 4, centre.y}, Point{area.right() + 4, centre.y},
                                  Point{centre.x, area.y - 4}, Point{centre.x, area.bottom() + 4}}) {
      app.move(candidate);
      if (level().hand().copyBox().overlaps(area)) return candidate;
    }
    ADD_FAILURE() << "the copy reaches the target from no side at frame " << frame();
    return nowhere;
  }
  /// What the player sees just after a gesture, before the next tick.
  void expectAtOnce(int frameAtOnce, const std::string& pointer) {
    EXPECT_EQ(frame(), frameAtOnce) << "just after the gesture";
    EXPECT_EQ(fact("pointer"), pointer) << "just after the gesture";
  }
};

using Pick = PickIn<CupcakesPicks>;
using Gesture = std::function<void(CupcakesPicks&)>;

enum class Button { press, tap, letGo };

/// The pointer moves there and the button acts; then what shows at once is checked.
Gesture act(Button button, Where where, int frameAtOnce, const char* pointer) {
  return [=](CupcakesPicks& t) {
    const Point at = t.spotFor(where);
    t.app.move(at);
    if (button == Button::press) t.app.press(at);
    if (button == Button::tap) t.app.tap(at);
    if (button == Button::letGo) t.app.release(at);
    t.expectAtOnce(frameAtOnce, pointer);
  };
}
Gesture pressAt(Where where, int frameAtOnce, const char* pointer) {
  return act(Button::press, where, frameAtOnce, pointer);
}
Gesture tapAt(Where where, int frameAtOnce, const char* pointer) {
  return act(Button::tap, where, frameAtOnce, pointer);
}
Gesture letGoAt(Where where, int frameAtOnce, const char* pointer) {
  return act(Button::letGo, where, frameAtOnce, pointer);
}
/// A press far from every target, carried onto the first one and let go there: a finger that lifts on it.
Gesture pressAwayLetGoInside(int frameAtOnce, const char* pointer) {
  return [=](CupcakesPicks& t) {
    const Point at = t.spotFor(Where::inside);
    t.app.move(nowhere);
    t.app.press(nowhere);
    t.app.move(at);
    t.app.release(at);
    t.expectAtOnce(frameAtOnce, pointer);
  };
}
/// The thing that the stop offers is tapped and a tick let pass, and then the gesture is made at its drop.
Gesture taken(const Gesture& then) {
  return [=](CupcakesPicks& t) {
    const Point item = t.spotFor(Where::inside);
    t.app.move(item);
    t.app.tap(item);
    t.app.tick();
    then(t);
  };
}
/// Nothing: what the stop shows as it is reached.
Gesture waiting(const char* pointer) {
  return [=](CupcakesPicks& t) { EXPECT_EQ(t.fact("pointer"), pointer) << "on reaching the stop"; };
}

class CupcakesPick : public PickTable<CupcakesPicks> {};

TEST_P(CupcakesPick, IsJudgedAsItsStopSays) { judge(); }

// A level's points come only at its end, so every row has none yet.
// clang-format off
// NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses the rows' gestures in the macro
INSTANTIATE_TEST_SUITE_P(
    TheFrosting, CupcakesPick,
    testing::Values(
        Pick{"TheButterIsTakenOnThePressAndTheLevelMovesOnWithTheNextTick", 1, 18, pressAt(Where::inside, 18, "hidden"), 19, 1, 0, "Dbutter", "hidden"},
        Pick{"TheButterTappedIsTakenAndTheReleaseDropsNothing", 1, 18, tapAt(Where::inside, 18, "hidden"), 19, 1, 0, "Dbutter", "hidden"},
        Pick{"TheButterLetGoOnTheBowlStaysInHand", 1, 18, taken(letGoAt(Where::inside, 19, "hidden")), 19, 1, 0, "Dbutter", "hidden"},
        Pick{"TheButterPressedWithItsCopyClearOfTheBowlStaysInHand", 1, 18, taken(pressAt(Where::away, 19, "hidden")), 19, 1, 0, "Dbutter", "hidden"},
        Pick{"TheButterPressedBesideTheBowlWithItsCopyOverItGoesIn", 1, 18, taken(pressAt(Where::beside, 19, "shown")), 20, 2, 0, "", "shown"},
        Pick{"TheButterPressedOnTheBowlGoesIn", 1, 18, taken(pressAt(Where::inside, 19, "shown")), 20, 2, 0, "", "shown"},
        Pick{"TheMixerIsSwitchedOnByAPress", 1, 66, pressAt(Where::inside, 66, "shown"), 67, 3, 0, "", "shown"},
        Pick{"TheSpatulaPutIntoTheBowlShowsThePointerUntilTheScoopHidesIt", 1, 540, pressAt(Where::inside, 540, "shown"), 541, 12, 0, "", "hidden"},
        Pick{"TheLoadedSpatulaPressedOnTheBagFillsIt", 1, 560, pressAt(Where::inside, 560, "hidden"), 561, 13, 0, "", "hidden"},
        Pick{"TheLoadedSpatulaPressedBesideTheBagOverItStaysInHand", 1, 560, pressAt(Where::beside, 560, "hidden"), 560, 13, 0, "Dspatula", "hidden"},
        Pick{"TheLoadedSpatulaCarriedOntoTheBagAndLetGoStaysInHand", 1, 560, pressAwayLetGoInside(560, "hidden"), 560, 13, 0, "Dspatula", "hidden"},
        Pick{"TheBagWaitsToBeClosedWithThePointerInSight", 1, 588, waiting("shown"), 588, 14, 0, "", "shown"}),
    nameOf<CupcakesPicks>);

// NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses the rows' gestures in the macro
INSTANTIATE_TEST_SUITE_P(
    TheBatter, CupcakesPick,
    testing::Values(
        Pick{"TheFlourIsTakenOnThePress", 2, 17, pressAt(Where::inside, 17, "hidden"), 18, 1, 0, "Dflour", "hidden"},
        Pick{"TheFlourPressedBesideTheBowlWithItsCopyOverItGoesIn", 2, 17, taken(pressAt(Where::beside, 18, "shown")), 19, 1, 0, "", "shown"},
        Pick{"TheTeaspoonPutIntoThePowderShowsThePointerUntilTheFillingHidesIt", 2, 80, pressAt(Where::inside, 80, "shown"), 81, 4, 0, "", "hidden"},
        Pick{"TheFilledTeaspoonPressedOnTheBowlEmptiesIt", 2, 98, pressAt(Where::inside, 98, "hidden"), 99, 5, 0, "", "hidden"},
        Pick{"TheFilledTeaspoonPressedBesideTheBowlOverItStaysInHand", 2, 98, pressAt(Where::beside, 98, "hidden"), 98, 5, 0, "DteaSpoon", "hidden"},
        Pick{"TheFilledTeaspoonCarriedOntoTheBowlAndLetGoStaysInHand", 2, 98, pressAwayLetGoInside(98, "hidden"), 98, 5, 0, "DteaSpoon", "hidden"},
        Pick{"TheSaltWaitsWithThePointerInSight", 2, 121, waiting("shown"), 121, 6, 0, "", "shown"},
        Pick{"TheWhiskIsSwitchedOnByAPress", 2, 177, pressAt(Where::inside, 177, "shown"), 178, 7, 0, "", "shown"}),
    nameOf<CupcakesPicks>);

// NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses the rows' gestures in the macro
INSTANTIATE_TEST_SUITE_P(
    TheBaking, CupcakesPick,
    testing::Values(
        Pick{"TheWoodenSpoonWaitsWithThePointerInSight", 3, 12, waiting("shown"), 12, 1, 0, "", "shown"},
        Pick{"TheWoodenSpoonTakenHidesThePointer", 3, 12, pressAt(Where::inside, 12, "hidden"), 13, 1, 0, "Dwspoon", "hidden"},
        Pick{"TheSpoonPressedOnTheBowlScoops", 3, 13, pressAt(Where::inside, 13, "hidden"), 14, 1, 0, "", "hidden"},
        Pick{"TheSpoonPressedBesideTheBowlOverItStaysInHand", 3, 13, pressAt(Where::beside, 13, "hidden"), 13, 1, 0, "Dwspoon", "hidden"},
        Pick{"TheSpoonCarriedOntoTheBowlAndLetGoStaysInHand", 3, 13, pressAwayLetGoInside(13, "hidden"), 13, 1, 0, "Dwspoon", "hidden"},
        Pick{"TheFullSpoonPressedOnTheFirstCupFillsIt", 3, 30, pressAt(Where::inside, 30, "hidden"), 31, 2, 0, "", "hidden"},
        Pick{"TheFullSpoonPressedBesideTheFirstCupOverItStaysInHand", 3, 30, pressAt(Where::beside, 30, "hidden"), 30, 2, 0, "Dwspoon", "hidden"},
        Pick{"TheFullSpoonCarriedOntoTheFirstCupAndLetGoStaysInHand", 3, 30, pressAwayLetGoInside(30, "hidden"), 30, 2, 0, "Dwspoon", "hidden"},
        Pick{"TheOvenWaitsToBeOpenedWithThePointerInSight", 3, 247, waiting("shown"), 247, 13, 0, "", "shown"},
        Pick{"TheTinIsTakenOnThePress", 3, 248, pressAt(Where::inside, 248, "hidden"), 249, 14, 0, "Dtin", "hidden"},
        Pick{"TheTinPressedBesideTheOvenWithItsCopyOverItGoesIn", 3, 248, taken(pressAt(Where::beside, 249, "shown")), 250, 15, 0, "", "shown"},
        Pick{"TheBakedTinLetGoOnTheRackStaysInHand", 3, 275, taken(letGoAt(Where::inside, 276, "hidden")), 276, 21, 0, "Dtin", "hidden"},
        Pick{"TheBakedTinPressedOnTheRackIsSetThere", 3, 275, taken(pressAt(Where::inside, 276, "shown")), 277, 22, 0, "", "shown"}),
    nameOf<CupcakesPicks>);

// NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses the rows' gestures in the macro
INSTANTIATE_TEST_SUITE_P(
    TheDecorating, CupcakesPick,
    testing::Values(
        Pick{"TheBlueBagIsTakenOnThePress", 4, 14, pressAt(Where::inside, 14, "hidden"), 15, 1, 0, "Dblue", "hidden"},
        Pick{"TheBlueBagLetGoOnItsCupcakeStaysInHand", 4, 14, taken(letGoAt(Where::inside, 15, "hidden")), 15, 1, 0, "Dblue", "hidden"},
        Pick{"TheBlueBagPressedWithItsCopyClearOfTheCupcakeStaysInHand", 4, 14, taken(pressAt(Where::away, 15, "hidden")), 15, 1, 0, "Dblue", "hidden"},
        Pick{"TheBlueBagPressedBesideItsCupcakeWithItsCopyOverItFrostsIt", 4, 14, taken(pressAt(Where::beside, 15, "shown")), 16, 1, 0, "", "shown"},
        Pick{"TheSugarCrystalsPressedBesideTheirCupcakeOverItLeadStraightToTheStars", 4, 171, taken(pressAt(Where::beside, 172, "shown")), 173, 6, 0, "", "shown"},
        Pick{"TheLastToppingPressedOnItsCupcakeIsSetThere", 4, 215, taken(pressAt(Where::inside, 216, "shown")), 217, 12, 0, "", "shown"}),
    nameOf<CupcakesPicks>);
// clang-format on

}  // namespace
