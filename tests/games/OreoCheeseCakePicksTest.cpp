#include "tests/games/Picks.h"

// How each level of the cookie cheesecake judges its picks: a lone drop by the carried copy over the target, a place
// of several by the pointer on it, a miss back to the take or the thing kept in the hand, and a press in a phase of
// places that does nothing; with the frame, card, points, hand and pointer that the player then has.

namespace {

using stage::Point;

/// Clear of every thing and hit area in all four levels.
constexpr Point nowhere{400, 60};

class OreoPicks : public InLevel {
 public:
  OreoPicks() : InLevel("OreoCheeseCake") {}

  /// The middle of the first target armed, once one is.
  Point first() {
    for (int tick = 0; tick < 100 && level().offer().spots.empty(); ++tick) app.tick();
    if (level().offer().spots.empty()) {
      ADD_FAILURE() << "nothing is armed at frame " << frame();
      return {};
    }
    return level().offer().spots.front().area.centre();
  }
  /// Takes the first thing armed.
  void take() {
    app.press(first());
    app.tick();
  }
  void pressAt(Point at) {
    app.move(at);
    app.press(at);
  }
  void releaseAt(Point at) {
    app.move(at);
    app.release(at);
  }
  /// Lets go just above the first target, off every armed area, where what is carried still overlaps it.
  void releaseBeside() {
    first();
    const auto& spots = level().offer().spots;
    const stage::Rect target = spots.front().area;
    const Point above{target.centre().x, target.y - 4};
    for (const auto& spot : spots) EXPECT_FALSE(spot.area.contains(above)) << "the pointer is off every target";
    app.move(above);
    EXPECT_TRUE(level().hand().copyBox().overlaps(target)) << "the copy lies over the target";
    app.release(above);
  }
  /// Lets the level play on, as a place's or a bowl's animation does.
  void wait(int ticks) { app.tick(ticks); }
};

using Pick = PickIn<OreoPicks>;

class OreoCheeseCakePick : public PickTable<OreoPicks> {};

TEST_P(OreoCheeseCakePick, IsJudgedAsItsStopSays) { judge(); }

// The crust: lone drops go by the copy over the target; the six places by the pointer on a free one, and each waits
// for its place's animation before the spoon or the presser comes back.
INSTANTIATE_TEST_SUITE_P(
    TheCrust, OreoCheeseCakePick,
    testing::Values(Pick{"TheLidBesideTheSaucerIsPutDown", 1, 6,
                         [](OreoPicks& t) {
                           t.take();
                           t.releaseBeside();
                           t.wait(29);
                         },
                         8, 2, 100, "", "shown"},
                    Pick{"TheLidFarFromTheSaucerGoesBack", 1, 6,
                         [](OreoPicks& t) {
                           t.take();
                           t.releaseAt(nowhere);
                         },
                         6, 1, 0, "", "shown"},
                    Pick{"ACaseBesideAPlaceStaysInTheHand", 1, 53, [](OreoPicks& t) { t.releaseBeside(); }, 53, 11,
                         1000, "dPapercase", "hidden"},
                    Pick{"ACaseLetGoOnAPlaceStandsThere", 1, 53, [](OreoPicks& t) { t.releaseAt(t.first()); }, 54, 12,
                         1100, "", "shown"},
                    Pick{"APressOnAPlaceWithACaseDoesNothing", 1, 53, [](OreoPicks& t) { t.pressAt(t.first()); }, 53,
                         11, 1000, "dPapercase", "hidden"},
                    Pick{"ASpoonfulGoesInAndTheEmptySpoonComesBack", 1, 67,
                         [](OreoPicks& t) {
                           t.releaseAt(t.first());
                           t.wait(29);
                         },
                         68, 19, 2300, "dSpoon", "hidden"},
                    Pick{"ASpoonfulFarFromEveryCaseStaysInTheSpoon", 1, 67, [](OreoPicks& t) { t.releaseAt(nowhere); },
                         67, 18, 2200, "dSpoon", "hidden"},
                    Pick{"TheEmptySpoonScoopsFromTheMix", 1, 68,
                         [](OreoPicks& t) {
                           t.pressAt(t.first());
                           t.wait(39);
                         },
                         70, 20, 2400, "dSpoon", "hidden"},
                    Pick{"TheEmptySpoonLetGoOnTheMixDoesNothing", 1, 68, [](OreoPicks& t) { t.releaseAt(t.first()); },
                         68, 19, 2300, "dSpoon", "hidden"},
                    Pick{"ThePresserBesideACaseStaysInTheHand", 1, 89, [](OreoPicks& t) { t.releaseBeside(); }, 89, 29,
                         3400, "dPresser", "hidden"},
                    Pick{"ThePresserPressesACrustAndComesBack", 1, 89,
                         [](OreoPicks& t) {
                           t.releaseAt(t.first());
                           t.wait(29);
                         },
                         90, 30, 3500, "dPresser", "hidden"}),
    nameOf<OreoPicks>);

// The filling: the loaded spatula goes only by a release on a free case, the empty one only by a press on the bowl.
INSTANTIATE_TEST_SUITE_P(
    TheFilling, OreoCheeseCakePick,
    testing::Values(Pick{"ACookieBesideThePlateIsPutOnIt", 2, 6,
                         [](OreoPicks& t) {
                           t.take();
                           t.releaseBeside();
                           t.wait(29);
                         },
                         8, 2, 100, "", "shown"},
                    Pick{"ACookieFarFromThePlateGoesBack", 2, 6,
                         [](OreoPicks& t) {
                           t.take();
                           t.releaseAt(nowhere);
                         },
                         6, 1, 0, "", "shown"},
                    Pick{"TheSpatulaBesideACaseStaysInTheHand", 2, 374, [](OreoPicks& t) { t.releaseBeside(); }, 374,
                         20, 1800, "dSilicon", "hidden"},
                    Pick{"APressOnACaseWithTheSpatulaDoesNothing", 2, 374, [](OreoPicks& t) { t.pressAt(t.first()); },
                         374, 20, 1800, "dSilicon", "hidden"},
                    Pick{"TheSpatulaFillsACaseAndComesBackEmpty", 2, 374,
                         [](OreoPicks& t) {
                           t.releaseAt(t.first());
                           t.wait(39);
                         },
                         375, 21, 1900, "dSilicon", "hidden"},
                    Pick{"TheEmptySpatulaLetGoOnTheBowlDoesNothing", 2, 375,
                         [](OreoPicks& t) { t.releaseAt(t.first()); }, 375, 21, 1900, "dSilicon", "hidden"},
                    Pick{"TheEmptySpatulaScoopsFromTheBowl", 2, 375,
                         [](OreoPicks& t) {
                           t.pressAt(t.first());
                           t.wait(39);
                         },
                         377, 22, 2000, "dSilicon", "hidden"}),
    nameOf<OreoPicks>);

// The panda cakes: the bags go by the pointer on a free cup, the cakes are chosen by a press on one.
INSTANTIATE_TEST_SUITE_P(
    ThePandaCakes, OreoCheeseCakePick,
    testing::Values(Pick{"PaperCasesBesideThePanLineIt", 3, 6,
                         [](OreoPicks& t) {
                           t.take();
                           t.releaseBeside();
                           t.wait(29);
                         },
                         8, 2, 100, "", "shown"},
                    Pick{"TheBatterBagBesideACupStaysInTheHand", 3, 9, [](OreoPicks& t) { t.releaseBeside(); }, 9, 2,
                         200, "dBag", "hidden"},
                    Pick{"TheBatterBagFillsACupAndComesBack", 3, 9,
                         [](OreoPicks& t) {
                           t.releaseAt(t.first());
                           t.wait(44);
                         },
                         10, 3, 300, "dBag", "hidden"},
                    Pick{"ThePanBesideTheOvenGoesIn", 3, 46,
                         [](OreoPicks& t) {
                           t.take();
                           t.releaseBeside();
                           t.wait(29);
                         },
                         48, 16, 1700, "", "shown"},
                    Pick{"APandaCakeIsChosenForNothing", 3, 81, [](OreoPicks& t) { t.pressAt(t.first()); }, 82, 25,
                         2600, "panda", "hidden"},
                    Pick{"APressAwayFromTheCakesChoosesNone", 3, 81, [](OreoPicks& t) { t.pressAt(nowhere); }, 81, 25,
                         2600, "", "shown"},
                    Pick{"APandaCakeBesideAPlaceStaysInTheHand", 3, 82, [](OreoPicks& t) { t.releaseBeside(); }, 82, 25,
                         2600, "panda", "hidden"}),
    nameOf<OreoPicks>);

// The muffins: chosen by a press, set by the pointer on a free liner; the bag comes back once a muffin is piped.
INSTANTIATE_TEST_SUITE_P(TheMuffins, OreoCheeseCakePick,
                         testing::Values(Pick{"AMuffinIsChosenForNothing", 4, 6,
                                              [](OreoPicks& t) { t.pressAt(t.first()); }, 7, 1, 0, "dMuffin", "hidden"},
                                         Pick{"AMuffinBesideALinerStaysInTheHand", 4, 7,
                                              [](OreoPicks& t) { t.releaseBeside(); }, 7, 1, 0, "dMuffin", "hidden"},
                                         Pick{"AMuffinLetGoInALinerStaysThere", 4, 7,
                                              [](OreoPicks& t) { t.releaseAt(t.first()); }, 8, 2, 100, "", "shown"},
                                         Pick{"ThePipingBagIsTakenByAPress", 4, 14,
                                              [](OreoPicks& t) { t.pressAt(t.first()); }, 15, 5, 500, "dBag", "hidden"},
                                         Pick{"TheBagPipesAMuffinAndComesBack", 4, 15,
                                              [](OreoPicks& t) {
                                                t.releaseAt(t.first());
                                                t.wait(39);
                                              },
                                              16, 6, 600, "dBag", "hidden"}),
                         nameOf<OreoPicks>);

}  // namespace
