#include "tests/games/Picks.h"

namespace {

using stage::Point;
using stage::Rect;

/// Above the worktop, clear of the hint card, the clock and every thing in all four levels.
constexpr Point nowhere{400, 20};

class MeatloafPicks : public InLevel {
 public:
  MeatloafPicks() : InLevel("MeatloafCake") {}

  /// The first armed area.
  Rect armed() {
    const auto spots = level().offer().spots;
    if (spots.empty()) throw std::logic_error("nothing is armed");
    return spots.front().area;
  }
  Point inside() { return armed().centre(); }
  /// Just left of the armed area: the pointer off it, the carried copy still over it.
  Point beside() { return {armed().x - 4, armed().centre().y}; }

  void pressAt(Point at) {
    app.move(at);
    app.press(at);
  }
  void releaseAt(Point at) {
    app.move(at);
    app.release(at);
  }
  void tapAt(Point at) {
    app.move(at);
    app.tap(at);
  }
  /// The pointer goes there and leaves the level, with the button still down.
  void rollOutFrom(Point at) {
    app.move(at);
    app.stage().leave();
  }
  /// The button goes down away from everything and comes up there.
  void pressAwayReleaseAt(Point at) {
    pressAt(nowhere);
    releaseAt(at);
  }
};

using Pick = PickIn<MeatloafPicks>;

class MeatloafPick : public PickTable<MeatloafPicks> {};

TEST_P(MeatloafPick, IsJudgedAsItsStopSays) { judge(); }

// Every drop goes by the carried copy over its target, a miss puts the thing back to be taken again, a pointer that
// leaves the level lets go there, and a press or a stroke counts only on the press.
INSTANTIATE_TEST_SUITE_P(
    GrindingAndChopping, MeatloafPick,
    testing::Values(Pick{"TheBowlOverTheGrinderWithThePointerOffItGoesUnder", 1, 6,
                         [](MeatloafPicks& t) { t.releaseAt(t.beside()); }, 7, 2, 100, "", "shown"},
                    Pick{"TheBowlLetGoAwayGoesBack", 1, 6, [](MeatloafPicks& t) { t.releaseAt(nowhere); }, 5, 1, 0, "",
                         "shown"},
                    Pick{"TheBowlCarriedOutOfTheLevelOverTheGrinderGoesUnder", 1, 6,
                         [](MeatloafPicks& t) { t.rollOutFrom(t.inside()); }, 7, 2, 100, "", "shown"},
                    Pick{"TheBeefCarriedOutOfTheLevelAwayGoesBack", 1, 16,
                         [](MeatloafPicks& t) { t.rollOutFrom(nowhere); }, 15, 4, 300, "", "shown"},
                    Pick{"TheGrindersButtonGoesDownOnThePress", 1, 9, [](MeatloafPicks& t) { t.pressAt(t.inside()); },
                         10, 3, 300, "", "shown"},
                    Pick{"AKnifeStrokeCountsOnThePress", 1, 45, [](MeatloafPicks& t) { t.pressAt(t.inside()); }, 46, 8,
                         800, "", "shown"},
                    Pick{"AFingerLiftedOnTheBoardAfterAPressElsewhereIsNoStroke", 1, 45,
                         [](MeatloafPicks& t) { t.pressAwayReleaseAt(t.inside()); }, 45, 8, 700, "dKnife", "hidden"},
                    Pick{"ATapAwayFromTheBoardLeavesTheKnifeInTheHand", 1, 50,
                         [](MeatloafPicks& t) { t.tapAt(nowhere); }, 50, 9, 800, "dKnife", "hidden"}),
    nameOf<MeatloafPicks>);

INSTANTIATE_TEST_SUITE_P(
    MashedPotatoes, MeatloafPick,
    testing::Values(Pick{"TheMasherMashesOnAPressOnTheBowl", 2, 94, [](MeatloafPicks& t) { t.pressAt(t.inside()); }, 95,
                         6, 600, "", "shown"},
                    Pick{"TheHobGoesOnByThePressOnItsSwitch", 2, 304, [](MeatloafPicks& t) { t.pressAt(t.inside()); },
                         305, 13, 1300, "", "shown"},
                    Pick{"TheGarlicOverThePanWithThePointerOffItGoesIn", 2, 331,
                         [](MeatloafPicks& t) { t.releaseAt(t.beside()); }, 332, 16, 1500, "", "shown"},
                    Pick{"TheGarlicLetGoAwayGoesBack", 2, 331, [](MeatloafPicks& t) { t.releaseAt(nowhere); }, 330, 15,
                         1400, "", "shown"}),
    nameOf<MeatloafPicks>);

// The spatula's loads and the bowl's scoops go by the press alone, and the level stands while each plays; the pans
// go to the oven's and the counter's places by the pointer, and the cooled ones to the board by their copy.
INSTANTIATE_TEST_SUITE_P(
    Meatloaves, MeatloafPick,
    testing::Values(Pick{"ALoadGoesOnThePressOnAPanAndTheLevelStandsWhileItFills", 3, 455,
                         [](MeatloafPicks& t) { t.pressAt(t.inside()); }, 455, 19, 1800, "", "shown"},
                    Pick{"AFingerLiftedOnAPanAfterAPressElsewhereLoadsNothing", 3, 455,
                         [](MeatloafPicks& t) { t.pressAwayReleaseAt(t.inside()); }, 455, 19, 1800, "dSpatula",
                         "hidden"},
                    Pick{"APressOnTheBowlScoresAndThePointerStaysHiddenWhileItScoops", 3, 456,
                         [](MeatloafPicks& t) { t.pressAt(t.inside()); }, 456, 20, 1900, "", "hidden"},
                    Pick{"APanGoesIntoTheOvenPlaceUnderThePointer", 3, 478,
                         [](MeatloafPicks& t) { t.releaseAt(t.inside()); }, 479, 29, 2300, "", "shown"},
                    Pick{"APanOverAnOvenPlaceWithThePointerOffItGoesBack", 3, 478,
                         [](MeatloafPicks& t) { t.releaseAt(t.beside()); }, 477, 29, 2200, "", "shown"},
                    Pick{"TheThreeOfThePanelKeysInOnThePress", 3, 487, [](MeatloafPicks& t) { t.pressAt(t.inside()); },
                         488, 31, 2600, "", "shown"},
                    Pick{"AHotPanCarriedOutOfTheLevelOverACounterPlaceIsSetThere", 3, 499,
                         [](MeatloafPicks& t) { t.rollOutFrom(t.inside()); }, 500, 36, 3200, "", "shown"},
                    Pick{"AHotPanWithThePointerOffTheCounterPlacesGoesBack", 3, 499,
                         [](MeatloafPicks& t) { t.releaseAt(t.beside()); }, 498, 36, 3100, "", "shown"},
                    Pick{"ACooledPanOverTheBoardWithThePointerOffItIsSetThere", 3, 513,
                         [](MeatloafPicks& t) { t.releaseAt(t.beside()); }, 514, 39, 3500, "", "shown"},
                    Pick{"ACooledPanLetGoAwayGoesBack", 3, 513, [](MeatloafPicks& t) { t.releaseAt(nowhere); }, 512, 39,
                         3400, "", "shown"}),
    nameOf<MeatloafPicks>);

// The strokes count only on the press, and the level stands while the bowl, the stand and the bag play.
INSTANTIATE_TEST_SUITE_P(
    Assembly, MeatloafPick,
    testing::Values(Pick{"TheSpatulaOverTheBowlScoopsAndTheLevelStandsWhileItDoes", 4, 8,
                         [](MeatloafPicks& t) { t.releaseAt(t.beside()); }, 8, 2, 200, "", "shown"},
                    Pick{"ASpreadingStrokeCountsOnThePress", 4, 10, [](MeatloafPicks& t) { t.pressAt(t.inside()); }, 10,
                         3, 300, "", "shown"},
                    Pick{"AFingerLiftedOnTheStandAfterAPressElsewhereSpreadsNothing", 4, 10,
                         [](MeatloafPicks& t) { t.pressAwayReleaseAt(t.inside()); }, 10, 3, 200, "dSpatula", "hidden"},
                    Pick{"TheBagOpensOnThePress", 4, 51, [](MeatloafPicks& t) { t.pressAt(t.inside()); }, 52, 10, 900,
                         "", "shown"},
                    Pick{"APipingStrokeCountsOnThePress", 4, 87, [](MeatloafPicks& t) { t.pressAt(t.inside()); }, 87,
                         14, 1400, "", "shown"},
                    Pick{"TheSliceOverThePlateWithThePointerOffItIsServed", 4, 132,
                         [](MeatloafPicks& t) { t.releaseAt(t.beside()); }, 133, 21, 2000, "", "shown"},
                    Pick{"TheSliceLetGoAwayGoesBackToTheCake", 4, 132, [](MeatloafPicks& t) { t.releaseAt(nowhere); },
                         131, 20, 1900, "", "shown"}),
    nameOf<MeatloafPicks>);

}  // namespace
