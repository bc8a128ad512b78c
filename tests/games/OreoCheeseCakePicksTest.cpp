#include "tests/games/Picks.h"

// How each level of the cookie cheesecake judges its picks: a lone drop by the carried copy over the target, a place
// of several by the pointer on it, a miss back to the take or the thing kept in the hand, and a press in a phase of
// places that does nothing; with the points, the frame, what is carried and the pointer that the player then has.

namespace {

using picks::Pick;

class OreoCheeseCakePicks : public picks::Picks {
 protected:
  OreoCheeseCakePicks() : Picks("OreoCheeseCake") {}
};

TEST_P(OreoCheeseCakePicks, AreJudgedAsTheLevelSays) { judge(GetParam()); }

using enum picks::Gesture;
using enum InLevel::Landing;

INSTANTIATE_TEST_SUITE_P(
    OreoCheeseCake, OreoCheeseCakePicks,
    testing::Values(
        // The crust: lone drops go by the copy over the target; the six places by the pointer on a free one.
        Pick{"LidBesideTheSaucerIsPutDown", 1, 6, takeThenRelease, beside, 30, 8, 100, "", "shown"},
        Pick{"LidFarFromTheSaucerGoesBack", 1, 6, takeThenRelease, away, 3, 6, 0, "", "shown"},
        Pick{"CaseBesideAPlaceStaysInTheHand", 1, 53, release, beside, 3, 53, 0, "dPapercase", "hidden"},
        Pick{"CaseLetGoOnAPlaceStandsThere", 1, 53, release, onTarget, 3, 54, 100, "", "shown"},
        Pick{"APressOnAPlaceWithACaseDoesNothing", 1, 53, press, onTarget, 3, 53, 0, "dPapercase", "hidden"},
        Pick{"ASpoonfulIsPouredAndTheEmptySpoonComesBack", 1, 67, release, onTarget, 30, 68, 100, "dSpoon", "hidden"},
        Pick{"ASpoonfulFarFromEveryCaseStaysInTheSpoon", 1, 67, release, away, 3, 67, 0, "dSpoon", "hidden"},
        Pick{"TheEmptySpoonScoopsFromTheMix", 1, 68, press, onTarget, 40, 70, 100, "dSpoon", "hidden"},
        Pick{"TheEmptySpoonLetGoOnTheMixDoesNothing", 1, 68, release, onTarget, 3, 68, 0, "dSpoon", "hidden"},
        Pick{"ThePresserBesideACaseStaysInTheHand", 1, 89, release, beside, 3, 89, 0, "dPresser", "hidden"},
        Pick{"ThePresserPressesACrustAndComesBack", 1, 89, release, onTarget, 30, 90, 100, "dPresser", "hidden"},
        // The filling.
        Pick{"ACookieBesideThePlateIsPutOnIt", 2, 6, takeThenRelease, beside, 30, 8, 100, "", "shown"},
        Pick{"ACookieFarFromThePlateGoesBack", 2, 6, takeThenRelease, away, 3, 6, 0, "", "shown"},
        Pick{"TheSpatulaBesideACaseStaysInTheHand", 2, 374, release, beside, 3, 374, 0, "dSilicon", "hidden"},
        Pick{"APressOnACaseWithTheSpatulaDoesNothing", 2, 374, press, onTarget, 3, 374, 0, "dSilicon", "hidden"},
        Pick{"TheSpatulaFillsACaseAndComesBackEmpty", 2, 374, release, onTarget, 40, 375, 100, "dSilicon", "hidden"},
        Pick{"TheEmptySpatulaLetGoOnTheBowlDoesNothing", 2, 375, release, onTarget, 3, 375, 0, "dSilicon", "hidden"},
        Pick{"TheEmptySpatulaScoopsFromTheBowl", 2, 375, press, onTarget, 40, 377, 100, "dSilicon", "hidden"},
        // The panda cakes.
        Pick{"PaperCasesBesideThePanLineIt", 3, 6, takeThenRelease, beside, 30, 8, 100, "", "shown"},
        Pick{"TheBatterBagBesideACupStaysInTheHand", 3, 9, release, beside, 3, 9, 0, "dBag", "hidden"},
        Pick{"TheBatterBagFillsACupAndComesBack", 3, 9, release, onTarget, 45, 10, 100, "dBag", "hidden"},
        Pick{"APandaCakeIsChosenForNothing", 3, 81, press, onTarget, 3, 82, 0, "panda", "hidden"},
        Pick{"APressBesideTheCakesChoosesNone", 3, 81, press, away, 3, 81, 0, "", "shown"},
        Pick{"APandaCakeBesideAPlaceStaysInTheHand", 3, 82, release, beside, 3, 82, 0, "panda", "hidden"},
        // The muffins.
        Pick{"AMuffinIsChosenForNothing", 4, 6, press, onTarget, 3, 7, 0, "dMuffin", "hidden"},
        Pick{"AMuffinBesideALinerStaysInTheHand", 4, 7, release, beside, 3, 7, 0, "dMuffin", "hidden"},
        Pick{"AMuffinLetGoInALinerStaysThere", 4, 7, release, onTarget, 3, 8, 100, "", "shown"},
        Pick{"ThePipingBagIsTaken", 4, 14, press, onTarget, 3, 15, 100, "dBag", "hidden"},
        Pick{"TheBagPipesAMuffinAndComesBack", 4, 15, release, onTarget, 40, 16, 100, "dBag", "hidden"}),
    picks::nameOf);

}  // namespace
