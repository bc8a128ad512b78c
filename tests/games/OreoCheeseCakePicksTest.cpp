#include "tests/games/InLevel.h"

// How each level of the cookie cheesecake judges its picks: a lone drop by the carried copy over the target, a place
// of several by the pointer on it, a miss back to the take or the thing kept in the hand, and a press in a phase of
// places that does nothing; with the points, the frame, what is carried and the pointer that the player then has.

namespace {

using stage::Point;
using stage::Rect;

enum class Gesture {
  /// A press where the row says, with nothing let go.
  press,
  /// The first armed thing is taken by a press, carried there and let go.
  takeThenRelease,
  /// The thing is in the hand already: it is carried there and let go.
  release,
};

enum class Where {
  /// The middle of the first target's hit area.
  onTarget,
  /// Just off the first target's hit area, and off every other one, where the carried copy still overlaps it.
  beside,
  /// Far from every target.
  away,
};

struct Pick {
  const char* what;
  int level;
  int frame;
  Gesture gesture;
  Where where;
  /// How long after the gesture the outcome is read.
  int ticks;
  int frameAfter;
  int pointsGained;
  const char* carried;
  const char* pointer;
};

void PrintTo(const Pick& pick, std::ostream* out) { *out << pick.what; }

class OreoCheeseCakePicks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  OreoCheeseCakePicks() : InLevel("OreoCheeseCake") {}

  std::vector<Rect> armedAreas() {
    std::vector<Rect> areas;
    for (const auto& spot : level().offer().spots) areas.push_back(spot.area);
    return areas;
  }
  int points() { return std::stoi(fact("points")); }

  /// Where the gesture lands, among the targets that are armed now.
  Point spotFor(Where where) {
    const std::vector<Rect> areas = armedAreas();
    const Rect first = areas.front();
    if (where == Where::onTarget) return first.centre();
    if (where == Where::away) return {720, 120};
    const Point centre = first.centre();
    for (const Point candidate : {Point{centre.x, first.y - 4}, Point{centre.x, first.bottom() + 4},
                                  Point{first.x - 4, centre.y}, Point{first.right() + 4, centre.y}}) {
      if (std::ranges::none_of(areas, [candidate](const Rect& area) { return area.contains(candidate); })) {
        return candidate;
      }
    }
    ADD_FAILURE() << "no spot beside the first target at frame " << frame();
    return {};
  }
  void awaitArmed() {
    for (int tick = 0; tick < 100 && armedAreas().empty(); ++tick) app.tick();
  }
};

TEST_P(OreoCheeseCakePicks, AreJudgedAsTheLevelSays) {
  const Pick& pick = GetParam();
  playTo(pick.level, pick.frame);
  awaitArmed();
  ASSERT_FALSE(armedAreas().empty()) << "nothing is armed at frame " << frame();
  const int before = points();
  if (pick.gesture == Gesture::takeThenRelease) {
    app.press(armedAreas().front().centre());
    app.tick();
    awaitArmed();
    ASSERT_FALSE(armedAreas().empty()) << "nothing to bring it to at frame " << frame();
  }
  const Point at = spotFor(pick.where);
  app.move(at);
  if (pick.where == Where::beside && pick.gesture != Gesture::press) {
    ASSERT_TRUE(level().hand().copyBox().overlaps(armedAreas().front())) << "the copy lies over the target";
  }
  pick.gesture == Gesture::press ? app.press(at) : app.release(at);
  app.tick(pick.ticks);
  EXPECT_EQ(frame(), pick.frameAfter);
  EXPECT_EQ(points() - before, pick.pointsGained);
  EXPECT_EQ(fact("carried"), pick.carried);
  EXPECT_EQ(fact("pointer"), pick.pointer);
}

using enum Gesture;
using enum Where;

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
    [](const testing::TestParamInfo<Pick>& info) { return std::string(info.param.what); });

}  // namespace
