#include "tests/games/Picks.h"

namespace {

using stage::Point;
using stage::Rect;

constexpr Point farAway{420, 40};

class PizzaLevel : public InLevel {
 public:
  PizzaLevel() : InLevel("PizzaCupcakes") {}

  Rect firstArmed() {
    const auto spots = level().offer().spots;
    if (spots.empty()) throw std::logic_error("nothing is armed");
    return spots.front().area;
  }
  /// Just left of the first armed area: the pointer off every area, the carried copy still over that one.
  Point beside() {
    const Rect first = firstArmed();
    return {first.x - 6, first.centre().y};
  }
  Point between() {
    const auto spots = level().offer().spots;
    return {(spots.at(0).area.right() + spots.at(1).area.x) / 2, spots.at(0).area.centre().y};
  }
  /// The first of the holder's six that is no longer armed: done already.
  Rect done(const std::string& holder) {
    const auto spots = level().offer().spots;
    for (int index = 1; index <= 6; ++index) {
      const Rect box = thing(holder + ".phit" + std::to_string(index)).box();
      const bool armed =
          std::ranges::any_of(spots, [&box](const auto& spot) { return spot.area.contains(box.centre()); });
      if (!armed) return box;
    }
    throw std::logic_error("all six are armed");
  }
  void pressAt(Point at) { app.press(at); }
  Rect boxOf(const std::string& path) { return thing(path).box(); }
  Rect armedArea(const std::string& name) {
    for (const auto& spot : level().offer().spots) {
      if (spot.name == name) return spot.area;
    }
    throw std::logic_error(name + " is not armed");
  }
  void letGo(Point at) {
    app.move(at);
    app.release(at);
  }
  /// The pointer goes there and leaves the level, with the button still down.
  void rollOutFrom(Point at) {
    app.move(at);
    app.stage().leave();
  }
  /// The button goes down far from every armed area and comes up there.
  void liftedOn(Point at) {
    app.move(farAway);
    app.press(farAway);
    app.tick();
    letGo(at);
  }
};

using Pick = PickIn<PizzaLevel>;

class PizzaPick : public PickTable<PizzaLevel> {};

TEST_P(PizzaPick, IsJudgedAsItsStopSays) { judge(); }

void nothing(PizzaLevel& /*level*/) {}
void letGoBeside(PizzaLevel& t) { t.letGo(t.beside()); }
void letGoAway(PizzaLevel& t) { t.letGo(farAway); }
void rollOutBeside(PizzaLevel& t) { t.rollOutFrom(t.beside()); }
void rollOutAway(PizzaLevel& t) { t.rollOutFrom(farAway); }
void pressInside(PizzaLevel& t) { t.pressAt(t.firstArmed().centre()); }
void liftedInside(PizzaLevel& t) { t.liftedOn(t.firstArmed().centre()); }
/// In the gap between the first two armed areas, which the carried copy overlaps.
void pressBetween(PizzaLevel& t) { t.pressAt(t.between()); }
/// On a case of the tray that is done with.
void pressOnOneDone(PizzaLevel& t) { t.pressAt(t.done("tray").centre()); }

/// The tray's six cases, all glowing.
const std::string allSix =
    "tray.seat.phit1:choice;tray.seat.phit2:choice;tray.seat.phit3:choice;tray.seat.phit4:choice;"
    "tray.seat.phit5:choice;tray.seat.phit6:choice";
/// The six cupcakes glow with the level's own glow.
const std::string allSixCupcakes =
    "tray.seat.phit1:level;tray.seat.phit2:level;tray.seat.phit3:level;tray.seat.phit4:level;"
    "tray.seat.phit5:level;tray.seat.phit6:level";
/// Once used, the oven's door, the tray and the spoon keep a soft glow through the toppings.
const std::string softOnly = "ovenDoor.outLine:soft;tray:soft;spoon:soft";
const std::string softAndAllSix = "ovenDoor.outLine:soft;tray:soft;" + allSix + ";spoon:soft";
const std::string softAndTheBowl = "ovenDoor.outLine:soft;tray:soft;pBowl:level;spoon:soft";

// Each drop goes by the copy over the bowl; a miss goes back to the take at no cost. Nothing loses its glow.
INSTANTIATE_TEST_SUITE_P(
    Batter, PizzaPick,
    testing::Values(
        Pick{"TheFlourOverTheBowlWithThePointerBesideItGoesIn", 1, 13, letGoBeside, 14, 1, 100, "", "shown"},
        Pick{"TheFlourLetGoAwayGoesBackToItsTake", 1, 13, letGoAway, 12, 1, 0, "", "shown", "flour:level"},
        Pick{"TheFlourOverTheBowlAsThePointerLeavesTheLevelGoesIn", 1, 13, rollOutBeside, 14, 1, 100, "", "shown"},
        Pick{"TheFlourAwayAsThePointerLeavesTheLevelGoesBack", 1, 13, rollOutAway, 12, 1, 0, "", "shown"},
        Pick{"TheMixerBlendsOnThePress", 1, 126, pressInside, 127, 6, 600, "", "shown"},
        Pick{"TheFlourKeepsASoftGlowOnceUsed", 1, 40, nothing, 40, 2, 100, "", "shown", "sugar:level;flour:soft"}),
    nameOf<PizzaLevel>);

// The pours and the cheese go into the case under the pointer on a press alone; the level stands while each plays
// out, with the pointer in sight. A slice goes by its copy, and the cases that wait for one glow.
INSTANTIATE_TEST_SUITE_P(
    BakeAndTop, PizzaPick,
    testing::Values(
        Pick{"ThePointerShowsUntilTheBowlIsTaken", 2, 10, nothing, 10, 1, 0, "", "shown", "b1:level"},
        Pick{"APourIsMadeOnThePressAndEveryCaseDims", 2, 11, pressInside, 12, 1, 100, "", "shown", ""},
        Pick{"ABowlLiftedOnACaseAfterAPressElsewherePoursNothing", 2, 11, liftedInside, 11, 1, 0, "dB1", "hidden"},
        Pick{"ABowlPressedBetweenTwoCasesStaysInTheHand", 2, 11, pressBetween, 11, 1, 0, "dB1", "hidden"},
        Pick{"ABowlPressedOnAPouredCaseStaysInTheHand", 2, 31, pressOnOneDone, 31, 2, 100, "dB1", "hidden"},
        Pick{"TheSpoonOverTheCheeseWithThePointerBesideItScoops", 2, 215, letGoBeside, 215, 18, 1800, "", "shown"},
        Pick{"CheeseGoesInOnThePressAndEveryCaseDims", 2, 216, pressInside, 216, 19, 1800, "", "shown", softOnly},
        Pick{"ASpoonLiftedOnACaseAfterAPressElsewhereSpoonsNothing", 2, 216, liftedInside, 216, 19, 1800, "dSpoon",
             "hidden"},
        Pick{"ASpoonPressedBetweenTwoCasesStaysInTheHand", 2, 216, pressBetween, 216, 19, 1800, "dSpoon", "hidden"},
        Pick{"ASpoonPressedOnACaseWithCheeseStaysInTheHand", 2, 220, pressOnOneDone, 220, 21, 1900, "dSpoon", "hidden"},
        Pick{"TheCheeseBowlWaitsUnlit", 2, 218, nothing, 218, 20, 1800, "dSpoon", "hidden", softOnly},
        Pick{"TheCheeseBowlScoopsOnThePress", 2, 218, pressInside, 218, 20, 1900, "", "shown", softOnly},
        Pick{"ATakenSliceLightsTheCasesThatWaitForOne", 2, 252, pressInside, 253, 30, 2300, "dP", "hidden",
             softAndAllSix},
        Pick{"ASliceOverACaseWithThePointerBesideItGoesOn", 2, 253, letGoBeside, 254, 31, 2400, "", "shown"},
        Pick{"ASliceLetGoAwayGoesBackToItsTake", 2, 253, letGoAway, 252, 30, 2300, "", "shown", softAndTheBowl}),
    nameOf<PizzaLevel>);

/// The first cupcake, taken first, stood above the fourth and beside the second.
void pressWhereTheFirstCupcakeStood(PizzaLevel& t) {
  t.pressAt({t.armedArea("tray.phit4").centre().x, t.armedArea("tray.phit2").centre().y});
}
void letGoOverTheFilledPlaceAlone(PizzaLevel& t) {
  const Rect filled = t.boxOf("plate.phit11");
  t.letGo({filled.x + 2, filled.y + 2});
}

// A cupcake goes to the first free place that its copy overlaps, stays in the hand over filled places alone, and
// goes back to the tray clear of them all.
INSTANTIATE_TEST_SUITE_P(
    ToServe, PizzaPick,
    testing::Values(
        Pick{"ACupcakeOverAPlaceWithThePointerBesideEveryPlaceIsSet", 3, 11, letGoBeside, 12, 2, 100, "", "shown"},
        Pick{"ACupcakeOverAPlaceAsThePointerLeavesTheLevelIsSet", 3, 11, rollOutBeside, 12, 2, 100, "", "shown"},
        Pick{"ACupcakeLetGoAwayGoesBackToTheTray", 3, 11, letGoAway, 10, 1, 0, "", "shown", allSixCupcakes},
        Pick{"ACupcakeOverOnlyAFilledPlaceStaysInTheHand", 3, 13, letGoOverTheFilledPlaceAlone, 13, 2, 100, "dMuffin",
             "hidden"},
        Pick{"APressOnACupcakeAlreadyTakenDoesNothing", 3, 12, pressWhereTheFirstCupcakeStood, 12, 2, 100, "", "shown"},
        Pick{"TheTomatoKeepsASoftGlowOnceUsed", 3, 55, nothing, 55, 8, 700, "", "shown", "chilli:level;tomato:soft"}),
    nameOf<PizzaLevel>);

class PizzaWaits : public PizzaLevel {};

TEST_F(PizzaWaits, TheEggCracksFromTheSixthTickAfterItsDropUntilTheOilIsAskedFor) {
  playTo(1, 193);
  letGo(beside());
  const auto cracking = [this] { return fact("sounds").find("eggCrack") != std::string::npos; };
  app.tick(5);
  EXPECT_FALSE(cracking());
  app.tick();
  EXPECT_TRUE(cracking());
  while (fact("hint") != "8" && frame() < 300) {
    EXPECT_TRUE(cracking()) << "frame " << frame();
    app.tick();
  }
  EXPECT_FALSE(cracking()) << "still heard at the oil";
}

TEST_F(PizzaWaits, NothingIsArmedWhileAScoopOrASpoonfulPlaysAndThePointerShows) {
  /// Ticks while nothing is armed, in which the pointer shows, nothing is in the hand and the card stays.
  const auto playsOut = [this] {
    const std::string card = fact("hint");
    int ticks = 0;
    for (; level().offer().spots.empty() && ticks < 60; ++ticks) {
      EXPECT_EQ(fact("pointer"), "shown");
      EXPECT_EQ(fact("carried"), "");
      EXPECT_EQ(fact("hint"), card);
      app.tick();
    }
    return ticks;
  };
  playTo(2, 215);
  letGo(beside());
  app.tick();
  // The scoop: the spoon comes back loaded only once it is over.
  EXPECT_GT(playsOut(), 4) << "the next step came before the scoop could play";
  EXPECT_EQ(fact("carried"), "dSpoon");
  EXPECT_EQ(fact("pointer"), "hidden");
  EXPECT_EQ(fact("hint"), "19");

  // The spoonful into a case, then the bowl.
  app.press(firstArmed().centre());
  app.tick();
  EXPECT_GT(playsOut(), 4) << "the bowl was armed before the spoonful could play";
  EXPECT_EQ(fact("hint"), "20");
  EXPECT_EQ(fact("carried"), "dSpoon");
}

}  // namespace
