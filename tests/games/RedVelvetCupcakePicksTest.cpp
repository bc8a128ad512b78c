#include <functional>

#include "tests/games/Picks.h"

namespace {

using stage::Point;

/// Clear of every thing, place and hit area in all four levels.
constexpr Point nowhere{330, 30};

class RedVelvetPicks : public InLevel {
 public:
  RedVelvetPicks() : InLevel("RedVelvetCupcake") {}

  using InLevel::carry;
  using InLevel::justAbove;
  using InLevel::on;

  /// Moves the pointer there, with the button up or down as it is.
  void moveTo(Point to) {
    app.move(to);
    app.move(to + Point{1, 1});
  }
  /// Moves what is in the hand to `to` and lets it go there.
  void releaseAt(Point to) {
    moveTo(to);
    app.release(to + Point{1, 1});
  }
  /// The middle of a part that is not a thing of its own, such as a switch.
  Point onPart(const std::string& path) { return level().worktop().lookUp(path, frame())->box().centre(); }
  /// Presses and holds the button down.
  void pressOn(Point at) { app.press(at); }
  void tick() { app.tick(); }
  /// Ticks from a press on a place until the next stop is armed.
  int ticksUntilTheNextStop(const std::function<void()>& gesture) {
    const int at = frame();
    gesture();
    int ticks = 0;
    for (; ticks < 100 && level().offer().spots.empty(); ++ticks) app.tick();
    EXPECT_GT(frame(), at);
    return ticks;
  }
  /// A finger that is put down away from everything and lifted on `to`: no press there.
  void liftedOn(Point to) {
    app.press(nowhere);
    releaseAt(to);
  }
};

using Pick = PickIn<RedVelvetPicks>;

class RedVelvetPick : public PickTable<RedVelvetPicks> {};

// Each level is worth its 1500 points only at its end, so every pick shows 0.
TEST_P(RedVelvetPick, IsJudgedAsItsStopSays) { judge(); }

void nothing(RedVelvetPicks& /*t*/) {}

// The batter: a drop goes by the copy over the bowl; the spoon, carried by the level, puts in only by a press; the
// mixer's switch glows while it waits to be held.
INSTANTIATE_TEST_SUITE_P(
    TheBatter, RedVelvetPick,
    testing::Values(Pick{"TheFlourGlowsToBeTaken", 1, 12, nothing, 12, 1, 0, "", "shown", "flour:level"},
                    Pick{"TheTakeIsThePressAndHidesThePointer", 1, 12,
                         [](RedVelvetPicks& t) { t.pressOn(t.on("flour")); }, 13, 1, 0, "Dflour", "hidden", ""},
                    Pick{"TheCopyOverTheBowlPoursTheFlour", 1, 12,
                         [](RedVelvetPicks& t) { t.carry("flour", t.justAbove("bowl1")); }, 14, 1, 0, "", "shown"},
                    Pick{"AMissPutsTheFlourBackToBeTakenAgain", 1, 12,
                         [](RedVelvetPicks& t) { t.carry("flour", nowhere); }, 12, 1, 0, "", "shown", "flour:level"},
                    Pick{"TheCocoaGlowsWhileTheSpoonIsCarriedToIt", 1, 40,
                         [](RedVelvetPicks& t) { t.pressOn(t.on("spoon")); }, 41, 2, 0, "Dspoon", "hidden",
                         "coca:level"},
                    Pick{"AFingerLiftedOnTheBowlDoesNotPutTheCocoaIn", 1, 54,
                         [](RedVelvetPicks& t) { t.liftedOn(t.on("bowl1")); }, 54, 3, 0, "Dspoon", "hidden", ""},
                    Pick{"APressOnTheBowlPutsTheCocoaIn", 1, 54, [](RedVelvetPicks& t) { t.pressOn(t.on("bowl1")); },
                         55, 3, 0, "", "hidden"},
                    Pick{"TheMixersSwitchGlowsAndTheCardStays", 1, 282, nothing, 282, 15, 0, "", "shown",
                         "bowl2.seat.blender.switch:level"},
                    Pick{"HeldDownTheSwitchGlowsNoMore", 1, 282,
                         [](RedVelvetPicks& t) { t.pressOn(t.onPart("blender.switch")); }, 283, 15, 0, "", "shown", ""},
                    Pick{"TheTrayOfEggsGlowsAsOne", 1, 336, nothing, 336, 16, 0, "", "shown", "eggtray:level"},
                    Pick{"AnEggTakenTheTrayGlowsNoMore", 1, 336,
                         [](RedVelvetPicks& t) { t.pressOn(t.on("eggtray.egg3")); }, 337, 16, 0, "Degg", "hidden", ""},
                    Pick{"AnEggLetGoOffTheBowlGoesBackAndTheTrayGlowsAgain", 1, 336,
                         [](RedVelvetPicks& t) { t.carry("eggtray.egg3", nowhere); }, 336, 16, 0, "", "shown",
                         "eggtray:level"}),
    nameOf<RedVelvetPicks>);

// The cases: the batter is named as the spoon is carried over it, and the spoon fills a case only by a press.
INSTANTIATE_TEST_SUITE_P(
    TheCases, RedVelvetPick,
    testing::Values(
        Pick{"NoNameOverTheSpoon", 2, 20, [](RedVelvetPicks& t) { t.moveTo(t.on("wspoon")); }, 20, 2, 0, "", "shown",
             "wspoon:level", ""},
        Pick{"TheBatterIsNamedAsTheSpoonIsCarriedOverIt", 2, 20,
             [](RedVelvetPicks& t) {
               t.pressOn(t.on("wspoon"));
               t.tick();
               t.moveTo(t.on("bowl"));
             },
             21, 2, 0, "Dwoodenspoon", "hidden", "bowl:level", "Batter"},
        Pick{"AFingerLiftedOnACaseFillsNone", 2, 31, [](RedVelvetPicks& t) { t.liftedOn(t.on("tray.case2")); }, 31, 3,
             0, "Dwoodenspoon", "hidden", ""},
        Pick{"APressOnACaseFillsItAndTheSpoonWaitsForIt", 2, 31,
             [](RedVelvetPicks& t) { t.pressOn(t.on("tray.case2")); }, 31, 3, 0, "", "hidden"},
        Pick{"TheOvensDoorDoesNotGlow", 2, 104, nothing, 104, 4, 0, "", "shown", ""},
        Pick{"TheKeyToPressGlows", 2, 112, nothing, 112, 7, 0, "", "shown", "ovenButton.two:level"},
        Pick{"TheTinOfCupcakesGlowsAsOne", 2, 136, nothing, 136, 14, 0, "", "shown", "mat.seat.tray:level"}),
    nameOf<RedVelvetPicks>);

// The frosting: a press there takes the item's name away, and the mixer's stop keeps the card before it.
INSTANTIATE_TEST_SUITE_P(TheFrosting, RedVelvetPick,
                         testing::Values(Pick{"APressOnTheCreamCheeseTakesItsNameAway", 3, 13,
                                              [](RedVelvetPicks& t) {
                                                t.moveTo(t.on("cream"));
                                                t.pressOn(t.on("cream"));
                                              },
                                              14, 3, 0, "", "shown", "cream.seat.cheese:level", ""},
                                         Pick{"TheMixersStopKeepsTheCard", 3, 40, nothing, 40, 4, 0, "", "shown",
                                              "frosting.seat.blender.switch:level"},
                                         Pick{"TheFrostingGlowsWhileTheSpoonIsCarriedToIt", 3, 219,
                                              [](RedVelvetPicks& t) { t.pressOn(t.on("wspoon")); }, 220, 10, 0,
                                              "Dwoodenspoon", "hidden", "frosting:level"},
                                         Pick{"AFingerLiftedOnTheBagPutsNoFrostingIn", 3, 231,
                                              [](RedVelvetPicks& t) { t.liftedOn(t.on("cone.bag")); }, 231, 10, 0,
                                              "Dwoodenspoon", "hidden", ""}),
                         nameOf<RedVelvetPicks>);

// The plate: the rack glows as one, the bag pipes only by a press with the pointer kept hidden, and the toppers glow
// not at all.
INSTANTIATE_TEST_SUITE_P(
    ThePlate, RedVelvetPick,
    testing::Values(Pick{"TheRackGlowsAsOne", 4, 7, nothing, 7, 1, 0, "", "shown", "rack:level"},
                    Pick{"TheBagLetGoOverACupcakePipesNothing", 4, 36,
                         [](RedVelvetPicks& t) { t.releaseAt(t.on("plate.p1")); }, 36, 2, 0, "Dpipe", "hidden"},
                    Pick{"APressAwayFromTheCupcakesPipesNothing", 4, 36, [](RedVelvetPicks& t) { t.pressOn(nowhere); },
                         36, 2, 0, "Dpipe", "hidden"},
                    Pick{"APressOnACupcakePipesItWithThePointerHidden", 4, 36,
                         [](RedVelvetPicks& t) { t.pressOn(t.on("plate.p1")); }, 36, 2, 0, "", "hidden"},
                    Pick{"NoTopperGlows", 4, 63, nothing, 63, 7, 0, "", "shown", ""}),
    nameOf<RedVelvetPicks>);

TEST_F(RedVelvetPicks, EachCaseSwirlAndSprinklingPlaysOutBeforeTheNextStop) {
  playTo(2, 31);
  EXPECT_EQ(ticksUntilTheNextStop([this] { pressOn(on("tray.case4")); }), 13)
      << "a case fills from its second frame to its 14th";
  EXPECT_EQ(fact("carried"), "Dwoodenspoon");
  playTo(4, 36);
  EXPECT_EQ(ticksUntilTheNextStop([this] { pressOn(on("plate.p2")); }), 10)
      << "the swirl hands the bag back on its 10th frame";
  EXPECT_EQ(fact("carried"), "Dpipe");
  playTo(4, 42);
  EXPECT_EQ(ticksUntilTheNextStop([this] { releaseAt(on("plate.p3")); }), 7)
      << "the sugar crystals fall until their 7th frame";
}

}  // namespace

// Counted from the tick that reaches the stop, as the oven's own count is: 21 on its 12th tick, 00 on its 138th,
// and the level on to the off key with its 139th, which shows on the tick after.
TEST_F(RedVelvetPicks, TheOvenCountsDownToTheTick) {
  playTo(2, 114);
  pressOn(on("ovenButton.onBtn"));
  app.release(on("ovenButton.onBtn"));
  tick();
  ASSERT_EQ(frame(), 115) << "reached on this tick";
  std::map<std::string, int> firstShown;
  int ticks = 1;
  for (; frame() == 115 && ticks < 200; ++ticks) {
    // The keypad's display, which the oven's own shows alike.
    EXPECT_EQ(display(), thing("ovenDoor").get<stage::Text>("ovenText").text) << "on tick " << ticks;
    firstShown.try_emplace(display(), ticks);
    tick();
  }
  EXPECT_EQ(firstShown["21"], 12);
  EXPECT_EQ(firstShown["01"], 132);
  EXPECT_EQ(firstShown["00"], 138);
  EXPECT_EQ(ticks, 140);
}
