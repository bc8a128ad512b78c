#include <ostream>

#include "tests/games/Picks.h"

namespace {

using stage::Point;

using picks::At;
using picks::Gesture;

class PumpkinLevel : public picks::Fingers<InLevel> {
 public:
  PumpkinLevel() : Fingers("VedazadEdizorIrur") {}
};

std::function<void(PumpkinLevel&)> played(Gesture gesture, At at) {
  return [gesture, at](PumpkinLevel& t) { t.playOut(gesture, at); };
}

using Pick = PickIn<PumpkinLevel>;

class PumpkinPick : public PickTable<PumpkinLevel> {};

TEST_P(PumpkinPick, IsJudgedAsItsStopSays) { judge(); }

using enum Gesture;
using enum At;

// Every drop but those of the leaves' and pumpkins' phases goes by the copy over the target, and a miss puts the thing
// back to be taken again.
INSTANTIATE_TEST_SUITE_P(
    Crust, PumpkinPick,
    testing::Values(Pick{"AnOvenKeyActsOnThePressForNothing", 1, 11, played(pressOnly, inside), 12, 3, 0, "", "shown"},
                    Pick{"TheLidOverItsDishWithThePointerBesideItIsPutThere", 1, 21, played(releaseOnly, beside), 22, 5,
                         200, "", "shown"},
                    Pick{"TheLidLetGoAwayGoesBack", 1, 21, played(releaseOnly, away), 20, 4, 100, "", "shown"},
                    Pick{"TheCrumbsOverTheBowlWithThePointerBesideItGoIn", 1, 32, played(releaseOnly, beside), 37, 12,
                         800, "", "shown"},
                    Pick{"TheDishIsPressedFlatOnThePress", 1, 79, played(pressOnly, inside), 81, 17, 1300, "",
                         "shown"}),
    nameOf<PumpkinLevel>);

INSTANTIATE_TEST_SUITE_P(
    Filling, PumpkinPick,
    testing::Values(Pick{"AnEggOverTheBowlWithThePointerBesideItGoesIn", 2, 21, played(releaseOnly, beside), 23, 5, 200,
                         "", "shown"},
                    Pick{"AnEggLetGoAwayGoesBack", 2, 21, played(releaseOnly, away), 20, 4, 100, "", "shown"},
                    Pick{"TheVanillaOpensOnThePress", 2, 47, played(pressOnly, inside), 48, 10, 700, "", "shown"}),
    nameOf<PumpkinLevel>);

INSTANTIATE_TEST_SUITE_P(
    Frosting, PumpkinPick,
    testing::Values(Pick{"TheCreamOverTheBowlWithThePointerBesideItGoesIn", 3, 7, played(releaseOnly, beside), 15, 2,
                         100, "", "shown"},
                    Pick{"TheCreamLetGoAwayGoesBack", 3, 7, played(releaseOnly, away), 6, 1, 0, "", "shown"},
                    Pick{"TheVanillaOpensOnThePress", 3, 60, played(pressOnly, inside), 61, 8, 700, "", "shown"},
                    Pick{"TheBagIsTwistedOnThePressAndItsCardStays", 3, 137, played(pressOnly, inside), 138, 18, 1800,
                         "", "shown"}),
    nameOf<PumpkinLevel>);

// The cutter cuts where the pointer is let go, and a leaf goes on the plate only with the pointer on it; a miss of
// either leaves it in the hand.
INSTANTIATE_TEST_SUITE_P(
    Leaves, PumpkinPick,
    testing::Values(
        Pick{"TheDoughOverTheBoardWithThePointerBesideItIsPutThere", 4, 7, played(releaseOnly, beside), 8, 2, 100, "",
             "shown"},
        Pick{"TheCutterIsTakenOnThePressForNothing", 4, 21, played(pressOnly, inside), 22, 5, 400, "dCutter", "hidden"},
        Pick{"APressOnASpotCutsNothing", 4, 22, played(pressOnly, inside), 22, 5, 400, "dCutter", "hidden"},
        Pick{"TheCutterLetGoOnASpotCutsIt", 4, 22, played(releaseOnly, insideLast), 23, 7, 500, "dCutter", "hidden"},
        Pick{"TheCutterOverASpotWithThePointerBesideItCutsNothing", 4, 22, played(releaseOnly, beside), 22, 5, 400,
             "dCutter", "hidden"},
        Pick{"ALeafOverThePlateWithThePointerBesideItStaysInTheHand", 4, 51, played(releaseOnly, beside), 51, 14, 1200,
             "dSlice", "hidden"},
        Pick{"ALeafLetGoAwayStaysInTheHand", 4, 51, played(releaseOnly, away), 51, 14, 1200, "dSlice", "hidden"},
        Pick{"ALeafLetGoOnThePlateIsLaidThere", 4, 51, played(releaseOnly, inside), 52, 15, 1300, "", "shown"}),
    nameOf<PumpkinLevel>);

// A carved pumpkin goes on its plate only with the pointer there; a cone or a small pumpkin goes on any free place
// under the pointer; the spatula spreads only on a press.
INSTANTIATE_TEST_SUITE_P(
    Decorate, PumpkinPick,
    testing::Values(
        Pick{"ACarvedPumpkinOverItsPlateWithThePointerBesideItStaysInTheHand", 4, 115, played(releaseOnly, beside), 115,
             26, 2400, "ball", "hidden"},
        Pick{"ACarvedPumpkinLetGoOnItsPlateIsSetThere", 4, 115, played(releaseOnly, inside), 116, 27, 2500, "",
             "shown"},
        Pick{"AnyGreenPieceIsShapedOnThePress", 4, 131, played(pressOnly, insideLast), 132, 30, 2700, "", "shown"},
        Pick{"TheFirstConeLetGoAwayGoesBack", 4, 137, played(releaseOnly, away), 136, 34, 3100, "", "shown"},
        Pick{"AConeBesideTheFreePlacesStaysInTheHand", 4, 139, played(releaseOnly, beside), 139, 35, 3200, "dCone",
             "hidden"},
        Pick{"AConeGoesOnAnyFreePlace", 4, 139, played(releaseOnly, insideLast), 140, 36, 3300, "", "shown"},
        Pick{"TheSpatulaLiftedOnTheCakeSpreadsNothing", 4, 175, played(liftedOn, inside), 175, 41, 3800, "dSpatula",
             "hidden"},
        Pick{"TheSpatulaSpreadsOnAPressOnTheCake", 4, 175, played(pressOnly, inside), 177, 42, 3900, "dSpatula",
             "hidden"},
        Pick{"ASmallPumpkinBesideTheCakesPlacesStaysInTheHand", 4, 216, played(releaseOnly, beside), 216, 48, 4500,
             "dPumpkin", "hidden"},
        Pick{"ASmallPumpkinGoesOnAnyFreePlace", 4, 216, played(releaseOnly, insideLast), 217, 49, 4600, "", "shown"}),
    nameOf<PumpkinLevel>);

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

// The glow is on what a bowl holds, the crisps or the mixture, so the bowl tipped out glows no more.
TEST_F(PumpkinLevel, ABowlTippedOutKeepsNoGlow) {
  playTo(1, 24);
  EXPECT_EQ(fact("glow").find("ginger"), std::string::npos) << fact("glow");
  playTo(1, 79);
  EXPECT_EQ(fact("glow").find("lbowl"), std::string::npos) << fact("glow");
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
