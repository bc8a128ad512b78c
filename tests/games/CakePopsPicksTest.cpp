#include <algorithm>
#include <ostream>
#include <set>

#include "tests/games/Picks.h"

namespace {

using kitchen::Offer;
using stage::Rect;

using picks::At;
using picks::Gesture;

class CakePopsLevel : public picks::Fingers<InLevel> {
 public:
  CakePopsLevel() : Fingers("ZadezudIzoDireRire") {}

  /// Takes the thing of the stop, and lets it go there, against what its drop has armed.
  void drag(At at) {
    app.press(where(At::inside));
    app.tick();
    act(Gesture::releaseOnly, at);
  }
  /// How many nodes glow.
  long glowing() {
    const std::string glow = fact("glow");
    return glow.empty() ? 0 : std::ranges::count(glow, ';') + 1;
  }
};

/// The gesture, and then the wait for whatever it started, until the level waits for the player again.
std::function<void(CakePopsLevel&)> played(Gesture gesture, At at) {
  return [gesture, at](CakePopsLevel& t) { t.playOut(gesture, at); };
}

/// The gesture alone: what the player sees just after it.
std::function<void(CakePopsLevel&)> only(Gesture gesture, At at) {
  return [gesture, at](CakePopsLevel& t) { t.act(gesture, at); };
}

/// The thing taken, and let go there.
std::function<void(CakePopsLevel&)> draggedTo(At at) {
  return [at](CakePopsLevel& t) {
    t.drag(at);
    t.settle();
  };
}

using Pick = PickIn<CakePopsLevel>;

class CakePopsPick : public PickTable<CakePopsLevel> {};

TEST_P(CakePopsPick, IsJudgedAsItsStopSays) { judge(); }

using enum Gesture;
using enum At;

// A drop goes by the copy over its target, and a miss puts the thing back to be taken again; a press on a control
// acts on the press.
INSTANTIATE_TEST_SUITE_P(
    Bake, CakePopsPick,
    testing::Values(
        Pick{"TheMixOverTheBowlWithThePointerBesideItGoesIn", 1, 20, played(releaseOnly, beside), 52, 2, 100, "",
             "shown"},
        Pick{"TheMixLetGoAwayGoesBack", 1, 20, played(releaseOnly, away), 19, 1, 0, "", "shown"},
        Pick{"AnEggLetGoAwayGoesBack", 1, 146, played(releaseOnly, away), 145, 5, 400, "", "shown", "eggBowl:level"},
        Pick{"TheBowlIsMixedOnThePress", 1, 249, only(pressOnly, inside), 250, 9, 900, "", "shown", ""},
        Pick{"TheThreeIsKeyedInOnThePress", 1, 386, only(pressOnly, inside), 387, 18, 1600, "", "shown",
             "ovenBtn.zero:level"},
        Pick{"TheOvenIsSwitchedOnOnThePress", 1, 388, only(pressOnly, inside), 389, 20, 1800, "", "shown", ""}),
    nameOf<CakePopsLevel>);

// The hand scoops on a press on the glowing bowl and lays its portion on a press on a free place, which does not
// glow; the stick is dipped by a press with its tip in the candy, and pushed into a ball, and the pop stood in a
// hole, by a press there. Until its action succeeds the thing stays on the pointer, the pointer hidden.
INSTANTIATE_TEST_SUITE_P(
    Shape, CakePopsPick,
    testing::Values(
        Pick{"TheHandLeavesThePointerAsItScoops", 2, 70, only(pressOnly, inside), 70, 6, 600, "", "shown", ""},
        Pick{"TheHandScoopsOnThePress", 2, 70, played(pressOnly, inside), 72, 6, 600, "dHand", "hidden", ""},
        Pick{"APortionIsLaidOnThePress", 2, 72, played(pressOnly, inside), 74, 7, 700, "", "shown"},
        Pick{"APortionLetGoOnAPlaceIsNotLaid", 2, 72, played(liftedOn, inside), 72, 6, 600, "dHand", "hidden", ""},
        Pick{"APressBesideThePlacesKeepsThePortion", 2, 72, played(tap, away), 72, 6, 600, "dHand", "hidden", ""},
        Pick{"TheNewBallRollsOnThePress", 2, 74, played(pressOnly, inside), 80, 8, 800, "dHand", "hidden",
             "mBowl:level"},
        Pick{"AStickIsTakenOnThePressForNothing", 2, 150, only(pressOnly, inside), 151, 19, 2300, "dPipe", "hidden",
             ""},
        Pick{"TheStickLeavesTheHandAsItIsDipped", 2, 151, only(pressOnly, inside), 151, 19, 2400, "", "shown"},
        Pick{"TheDippedStickComesBackToTheHand", 2, 151, played(pressOnly, inside), 152, 20, 2400, "dPipe", "hidden"},
        Pick{"TheStickAwayFromTheCandyStaysInTheHand", 2, 151, played(tap, away), 151, 19, 2300, "dPipe", "hidden"},
        Pick{"TheStickGoesIntoABallOnThePress", 2, 152, played(pressOnly, inside), 154, 21, 2500, "dL1", "hidden", ""},
        Pick{"TheStickLeavesTheHandInTheBall", 2, 152, only(pressOnly, inside), 152, 20, 2500, "", "shown"},
        Pick{"TheStickLiftedOnABallStaysInTheHand", 2, 152, played(liftedOn, inside), 152, 20, 2400, "dPipe", "hidden"},
        Pick{"ThePopLeavesThePointerAsItIsDipped", 2, 154, only(pressOnly, inside), 154, 21, 2600, "", "shown"},
        Pick{"ThePopIsDippedOnThePress", 2, 154, played(pressOnly, inside), 156, 22, 2600, "dL2", "hidden", ""},
        Pick{"ThePopStandsInAHoleOnThePress", 2, 156, played(pressOnly, inside), 166, 23, 2700, "", "shown"},
        Pick{"ThePopLiftedOnAHoleStaysInTheHand", 2, 156, played(liftedOn, inside), 156, 22, 2600, "dL2", "hidden",
             ""}),
    nameOf<CakePopsLevel>);

// A decoration goes on the pop under the pointer; over a pop with the pointer beside it, it stays in the hand, and
// away from every pop it goes back. A pop goes into the glass only by a press while it overlaps the glass.
INSTANTIATE_TEST_SUITE_P(
    Decorate, CakePopsPick,
    testing::Values(
        Pick{"SprinklesLetGoOnAPlainPopGoOn", 3, 11, played(releaseOnly, inside), 14, 2, 100, "", "shown"},
        Pick{"SprinklesOverAPopWithThePointerBesideItStayInTheHand", 3, 11, played(releaseOnly, beside), 11, 1, 0,
             "dSprinkles", "hidden"},
        Pick{"SprinklesLetGoAwayGoBack", 3, 11, played(releaseOnly, away), 10, 1, 0, "", "shown", "sprinkles:level"},
        Pick{"APressWithTheSprinklesDoesNothing", 3, 11, played(pressOnly, inside), 11, 1, 0, "dSprinkles", "hidden"},
        Pick{"AFlowerIsTakenOnThePressForNothing", 3, 40, only(pressOnly, inside), 41, 6, 500, "dphit11", "hidden"},
        Pick{"AFlowerLetGoOnASprinkledPopGoesOn", 3, 41, played(releaseOnly, inside), 44, 7, 600, "", "shown"},
        Pick{"AFlowerOverAPopWithThePointerBesideItStaysInTheHand", 3, 41, played(releaseOnly, beside), 41, 6, 500,
             "dphit11", "hidden"},
        Pick{"AFlowerLetGoAwayGoesBackToThePlate", 3, 41, played(releaseOnly, away), 40, 6, 500, "", "shown"},
        Pick{"AFacePartLetGoOnTheFacePopGoesOn", 3, 81, played(releaseOnly, inside), 84, 12, 1100, "", "shown"},
        Pick{"TheGemsOverTheGlassWithThePointerBesideItGoIn", 3, 110, draggedTo(beside), 120, 16, 1500, "", "shown"},
        Pick{"TheGemsLetGoAwayGoBack", 3, 110, draggedTo(away), 110, 15, 1400, "", "shown"},
        Pick{"APopLetGoOverTheGlassStaysInTheHand", 3, 121, played(releaseOnly, inside), 121, 16, 1500, "dL", "hidden"},
        Pick{"APopIsSetInOnAPressWhileItOverlapsTheGlass", 3, 121, played(pressOnly, beside), 124, 17, 1600, "",
             "shown"},
        Pick{"APressAwayFromTheGlassKeepsThePop", 3, 121, played(tap, away), 121, 16, 1500, "dL", "hidden"}),
    nameOf<CakePopsLevel>);

/// What glows at a stop: how many, and with which glow.
struct Lit {
  const char* what;
  int level;
  int frame;
  long count;
  const char* kind;
};

std::ostream& operator<<(std::ostream& out, const Lit& lit) { return out << lit.what; }

class CakePopsGlow : public CakePopsLevel, public testing::WithParamInterface<Lit> {};

// Groups of like things glow together, each in the level's green; the places, the candy and the holes do not.
TEST_P(CakePopsGlow, AtItsStop) {
  const Lit& lit = GetParam();
  playTo(lit.level, lit.frame);
  EXPECT_EQ(glowing(), lit.count) << fact("glow");
  if (lit.count > 0) {
    EXPECT_EQ(glowing(), std::ranges::count(fact("glow"), ':')) << fact("glow");
    EXPECT_THAT(fact("glow"), testing::HasSubstr(lit.kind));
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, CakePopsGlow,
    testing::Values(Lit{"the bowl of eggs", 1, 145, 1, "eggBowl:"}, Lit{"the bowl to scoop from", 2, 70, 1, "mBowl:"},
                    Lit{"no place for the portion", 2, 72, 0, ""}, Lit{"only the new ball", 2, 74, 1, "plate"},
                    Lit{"every stick in the glass", 2, 150, 6, "gPlate"}, Lit{"every ball", 2, 152, 6, "plate"},
                    Lit{"not the candy for the pop", 2, 154, 0, ""}, Lit{"no hole of the stand", 2, 156, 0, ""},
                    Lit{"the stick still to be pushed in", 2, 168, 5, "plate"},
                    Lit{"every plain pop under the sprinkles", 3, 11, 6, "phit"},
                    Lit{"every flower on the plate", 3, 40, 5, "phit"},
                    Lit{"every sprinkled pop under a flower", 3, 41, 5, "phit"},
                    Lit{"the face pop under a face part", 3, 81, 1, "phit6"},
                    Lit{"every pop in the stand", 3, 120, 6, "phit"}));

// The cake's cut, the bowl's crumbling, icing and mixing, each scoop, a stick's dip, the ball that it is pushed into
// and the pop's dip each play to their end before the next stop is armed, and score nothing more meanwhile.
struct HandBack {
  const char* what;
  int frame;
  Gesture gesture;
  /// The ticks for which the animation plays.
  int ticks;
};

std::ostream& operator<<(std::ostream& out, const HandBack& handBack) { return out << handBack.what; }

class CakePopsHandBacks : public CakePopsLevel, public testing::WithParamInterface<HandBack> {};

TEST_P(CakePopsHandBacks, ArmTheNextStopOnlyWhenTheAnimationHasPlayed) {
  const HandBack& handBack = GetParam();
  playTo(2, handBack.frame);
  act(handBack.gesture, At::inside);
  app.tick();
  const std::string points = fact("points");
  int ticks = 1;
  for (; ticks < 400 && level().offer().gesture == Offer::Gesture::none; ++ticks) app.tick();
  EXPECT_GE(ticks, handBack.ticks);
  EXPECT_TRUE(level().motions().idle()) << "the animation has played to its end";
  EXPECT_EQ(fact("points"), points);
}

INSTANTIATE_TEST_SUITE_P(Shape, CakePopsHandBacks,
                         testing::Values(HandBack{"the cake's cut", 11, Gesture::releaseOnly, 21},
                                         HandBack{"the crumbling", 30, Gesture::pressOnly, 24},
                                         HandBack{"the icing going in", 41, Gesture::releaseOnly, 17},
                                         HandBack{"the mixing", 50, Gesture::pressOnly, 25},
                                         HandBack{"the first scoop", 70, Gesture::pressOnly, 8},
                                         HandBack{"the sixth scoop", 120, Gesture::pressOnly, 8},
                                         HandBack{"the first stick's dip", 151, Gesture::pressOnly, 9},
                                         HandBack{"the sixth stick's dip", 231, Gesture::pressOnly, 9},
                                         HandBack{"a ball taking its stick", 152, Gesture::pressOnly, 6},
                                         HandBack{"the first pop's dip", 154, Gesture::pressOnly, 11}));

// The bowl is pressed to mix, wherever on it, not only on the mixer that stands in it.
TEST_F(CakePopsLevel, TheBowlIsMixedByAPressAnywhereOnIt) {
  playTo(1, 249);
  kitchen::Thing& bowl = thing("mixingBowl");
  const Rect box = bowl.toStage()(bowl.touchBox());
  app.press({box.centre().x, box.y + box.height - 12});
  app.tick();
  EXPECT_EQ(frame(), 250);
  EXPECT_EQ(fact("points"), "900");
}

// A place that holds a portion already takes no other: the hand keeps its portion.
TEST_F(CakePopsLevel, APortionPressedOnAFilledPlaceStaysInTheHand) {
  playTo(2, 82);
  ASSERT_EQ(thing("plate.phit1").alpha, 1) << "the first portion lies on the first place";
  const std::string points = fact("points");
  app.press(on("plate.phit1"));
  app.tick();
  app.release(on("plate.phit1"));
  app.tick(10);
  EXPECT_EQ(frame(), 82);
  EXPECT_EQ(fact("carried"), "dHand");
  EXPECT_EQ(fact("points"), points);
}

// Each egg taken leaves the bowl an egg emptier at once, and one let go away from the mixing bowl is back in it.
TEST_F(CakePopsLevel, AnEggTakenIsGoneFromItsBowlUntilItIsLetGoAway) {
  playTo(1, 145);
  app.press(on("eggBowl.egg1"));
  app.tick();
  EXPECT_FALSE(thing("eggBowl.egg1").visible);
  app.move(farAway);
  app.release(farAway);
  app.tick();
  EXPECT_TRUE(thing("eggBowl.egg1").visible);
}

// Each egg's crack sounds from the fourth frame after its drop and is stopped on the frame before the next stop.
TEST_F(CakePopsLevel, EachEggCracksUntilTheFrameBeforeTheNextStop) {
  for (const int drop : {146, 180, 214}) {
    playTo(1, drop);
    app.move(on("mixingBowl"));
    app.release(on("mixingBowl"));
    std::set<int> heard;
    for (int ticks = 0; ticks < 60 && frame() < drop + 33; ++ticks) {
      app.tick();
      if (app.audio.channel("eggCrack")) heard.insert(frame());
    }
    ASSERT_FALSE(heard.empty()) << "the egg dropped on " << drop;
    EXPECT_EQ(*heard.begin(), drop + 4);
    EXPECT_EQ(*heard.rbegin(), drop + 31) << "the next stop is on " << drop + 33;
  }
}

// The refrigerating clock, played from its second frame as its stop is reached, ticks at once, rings on its 116th
// frame and hands the level on from its 127th.
TEST_F(CakePopsLevel, TheRefrigeratingClockRingsAndHandsOnToTheTick) {
  playTo(2, 135);
  for (int ticks = 0; frame() != 137 && ticks < 100; ++ticks) app.tick();
  ASSERT_EQ(frame(), 137);
  EXPECT_TRUE(app.audio.channel("clockTick").has_value()) << "ticking on the tick that the stop is reached";
  int ticks = 0;
  for (; app.audio.timesPlayed("clockRing") == 0 && ticks < 400; ++ticks) app.tick();
  EXPECT_EQ(ticks, 114) << "the ring";
  for (; frame() == 137 && ticks < 400; ++ticks) app.tick();
  EXPECT_EQ(ticks, 126) << "the frame after the clock";
}

// The pointer moving off the level lets go of what it carries, as a release there would.
TEST_F(CakePopsLevel, MovingOffTheLevelLetsGoThere) {
  playTo(1, 19);
  app.press(on("cakeMix"));
  app.tick();
  app.move(farAway);
  app.stage().leave();
  app.tick();
  EXPECT_EQ(frame(), 19) << "let go away from the bowl";
  EXPECT_EQ(fact("carried"), "");
  app.press(on("cakeMix"));
  app.tick();
  app.move(on("mixingBowl"));
  app.stage().leave();
  app.tick();
  EXPECT_GT(frame(), 20) << "let go over the bowl";
  EXPECT_EQ(fact("points"), "100");
  EXPECT_EQ(fact("pointer"), "shown");
}

}  // namespace
