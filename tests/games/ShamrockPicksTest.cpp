/*
 * Runs a table of single gestures through all four levels of ShamrockCake. Each row names a level
 * and a stop to play to, makes one gesture there, and gives the frame, hint, points, carried copy
 * and pointer state expected after it. The rows are grouped by level, because the rule for a hit
 * differs: some targets go by the carried copy, some by the pointer, and some act on the press.
 * Near misses are the telling rows: from stop 568, frame 569 with dKnife carried means the knife
 * was taken and is still held.
 */
#include <functional>

#include "tests/games/Picks.h"

namespace {

using stage::Point;

/// Clear of every thing, place and hit area in all four levels.
constexpr Point nowhere{330, 30};

// The gestures are lambdas outside the class that get the fixture as an argument, so everything
// they call has to be public. That is why carry and on are brought in again from InLevel here.
class ShamrockPicks : public InLevel {
 public:
  ShamrockPicks() : InLevel("ShamrockCake") {}

  using InLevel::carry;
  using InLevel::on;

  /// Just above a thing: what is carried overlaps it, but the pointer is not on it.
  Point justAbove(const std::string& path) {
    // This point tells the two rules apart. Cheese let go here lands in the mixing bowl, taking
    // frame 18 to 20, because the copy decides. The green cake's bowl let go here over a pan goes
    // back to 508, because the pointer decides.
    return thing(path).toStage()(thing(path).touchBox().at(0.5, 0)) - Point{0, 3};
  }
  /// Moves what is in the hand to `to` and lets it go there.
  void releaseAt(Point to) {
    // The move comes first so that the carried copy is over the point when the release is judged.
    // There is no press, so something must already be in hand, as the bowl is at stop 510.
    app.move(to);
    app.release(to);
  }
  /// Presses and holds the button down.
  void pressOn(Point at) { app.press(at); }
};

using Pick = PickIn<ShamrockPicks>;

// Adds nothing to the table's fixture but gives the groups below a common suite name. GoogleTest
// needs the row names to be unique within a group only, so TheMixerRunsOnThePress can stand in
// both the cheesecake and the frosting.
class ShamrockPick : public PickTable<ShamrockPicks> {};

// Runs once for each row of each group. GoogleTest builds a new fixture every time, so a row
// starts from a game of its own and cannot lean on what an earlier row did. Rows can be added,
// moved or run alone.
TEST_P(ShamrockPick, IsJudgedAsItsStopSays) { judge(); }

// The cheesecake: every drop goes by the carried copy over its one target, and a miss puts the thing back.
INSTANTIATE_TEST_SUITE_P(
    TheCheesecake, ShamrockPick,
    testing::Values(Pick{"TheCopyOverTheBowlDropsTheCheese", 1, 18,
                         [](ShamrockPicks& t) { t.carry("cheese.cheese", t.justAbove("mixingBowl")); }, 20, 4, 600, "",
                         "shown"},
                    Pick{"AMissPutsTheCheeseBackToBeTakenAgain", 1, 18,
                         [](ShamrockPicks& t) { t.carry("cheese.cheese", nowhere); }, 18, 4, 500, "", "shown",
                         "cheese.seat.cheese:level"},
                    Pick{"TheTakeIsThePressAndHidesThePointer", 1, 18,
                         [](ShamrockPicks& t) { t.pressOn(t.on("cheese.cheese")); }, 19, 4, 500, "dCheese", "hidden"},
                    Pick{"TheMixerRunsOnThePress", 1, 176, [](ShamrockPicks& t) { t.pressOn(t.on("blender")); }, 177,
                         13, 1500, "", "shown"},
                    Pick{"APressBesideTheDoorDoesNothing", 1, 292, [](ShamrockPicks& t) { t.pressOn(nowhere); }, 292,
                         17, 1800, "", "shown"}),
    nameOf<ShamrockPicks>);

// The green cake: its pans and racks are chosen by the pointer, and the copy's box only keeps a near miss in hand.
INSTANTIATE_TEST_SUITE_P(
    TheGreenCake, ShamrockPick,
    testing::Values(
        Pick{"ThePointerOnAPanPoursAndBothPansGoDark", 2, 508,
             [](ShamrockPicks& t) { t.carry("gBowl", t.on("phit1")); }, 509, 25, 2800, "", "shown", ""},
        Pick{"TheBowlOverAPanWithThePointerOffItGoesBack", 2, 508,
             [](ShamrockPicks& t) { t.carry("gBowl", t.justAbove("phit1")); }, 508, 25, 2700, "", "shown"},
        Pick{"OnceAPanIsFullAMissKeepsTheBowl", 2, 510, [](ShamrockPicks& t) { t.releaseAt(nowhere); }, 510, 26, 2800,
             "dGbowl", "hidden", "phit2:choice"},
        Pick{"TheTeaspoonTipsOnlyOnAPressOnTheVinegar", 2, 299,
             [](ShamrockPicks& t) {
               // The press goes astray and only the lift is on the bowl. Since the spoon tips on a
               // press, the lift must change nothing: the frame stays at 299 and dSpoon1 stays in
               // hand. Were releases judged here, this row would move on.
               t.pressOn(nowhere);
               t.releaseAt(t.on("bowl"));
             },
             299, 16, 1800, "dSpoon1", "hidden"},
        Pick{"ThePanOverTheOvenWithThePointerOffItGoesIn", 2, 518,
             [](ShamrockPicks& t) { t.carry("cakePan1", t.justAbove("ovenDoor")); }, 520, 28, 3000, "", "shown"},
        Pick{"APanLetGoAwayFromTheOvenGoesBack", 2, 518, [](ShamrockPicks& t) { t.carry("cakePan1", nowhere); }, 518,
             28, 3000, "", "shown"},
        Pick{"APanComesOutOnThePressAndBothGoDark", 2, 557, [](ShamrockPicks& t) { t.pressOn(t.on("cakePan1")); }, 558,
             34, 3300, "", "shown", ""},
        Pick{"TheKnifeOverAPanWithThePointerOffItStaysInHand", 2, 568,
             [](ShamrockPicks& t) { t.carry("knife", t.justAbove("phit1")); }, 569, 37, 3400, "dKnife", "hidden"},
        Pick{"ThePointerOnAPanRunsTheKnifeAndBothGoDark", 2, 568,
             [](ShamrockPicks& t) { t.carry("knife", t.on("phit1")); }, 569, 37, 3400, "", "shown", ""},
        Pick{"APanOverARackWithThePointerOffItStaysInHand", 2, 590,
             [](ShamrockPicks& t) { t.carry("cakePan3", t.justAbove("phit11")); }, 591, 38, 3400, "dCakePan", "hidden"},
        Pick{"APanLetGoClearOfTheRacksGoesBack", 2, 590, [](ShamrockPicks& t) { t.carry("cakePan3", nowhere); }, 590,
             38, 3400, "", "shown"},
        Pick{"APanIsLiftedOnThePressAndBothRacksGoDark", 2, 604, [](ShamrockPicks& t) { t.pressOn(t.on("phit11")); },
             604, 39, 3400, "", "shown", ""}),
    nameOf<ShamrockPicks>);

// The frosting: the piping bag is judged by the pointer on a free spot; the first spot's miss alone puts it back.
INSTANTIATE_TEST_SUITE_P(
    TheFrosting, ShamrockPick,
    testing::Values(Pick{"TheMixerRunsOnThePress", 3, 63, [](ShamrockPicks& t) { t.pressOn(t.on("blender")); }, 64, 7,
                         700, "", "shown"},
                    Pick{"ThePointerOnASpotPipesIt", 3, 198,
                         [](ShamrockPicks& t) { t.carry("cone", t.on("plate.phit3")); }, 199, 21, 2100, "", "shown"},
                    Pick{"TheBagOverTheFirstSpotWithThePointerOffItStaysInHand", 3, 198,
                         [](ShamrockPicks& t) { t.carry("cone", t.justAbove("plate.phit1")); }, 199, 21, 2100, "dCone",
                         "hidden"},
                    Pick{"TheBagLetGoAwayBeforeAnySpotGoesBack", 3, 198,
                         [](ShamrockPicks& t) { t.carry("cone", nowhere); }, 198, 21, 2100, "", "shown"},
                    Pick{"AfterASpotTheBagStaysInHandAwayFromTheRest", 3, 200,
                         [](ShamrockPicks& t) { t.releaseAt(nowhere); }, 200, 22, 2100, "dCone", "hidden"},
                    Pick{"APressOnAFreeSpotDoesNotPipeIt", 3, 200,
                         [](ShamrockPicks& t) { t.pressOn(t.on("plate.phit4")); }, 200, 22, 2100, "dCone", "hidden"}),
    nameOf<ShamrockPicks>);

// Putting it together: the toppers go by the pointer, the spatula's strokes on the press.
INSTANTIATE_TEST_SUITE_P(
    TheWholeCake, ShamrockPick,
    testing::Values(Pick{"TheCopyOverTheStandStacksTheLayer", 4, 4,
                         [](ShamrockPicks& t) { t.carry("p1.cake", t.justAbove("cake")); }, 6, 1, 100, "", "shown"},
                    Pick{"TheSpatulaFrostsOnThePress", 4, 33, [](ShamrockPicks& t) { t.pressOn(t.on("cake")); }, 34, 5,
                         500, "", "shown"},
                    Pick{"ALiftOnTheCakeAfterAPressAwayDoesNotFrostIt", 4, 33,
                         [](ShamrockPicks& t) {
                           // The counterpart of TheSpatulaFrostsOnThePress, with the press off the
                           // cake. A press on it goes to frame 34 and brings the points from 400
                           // to 500; here both stay as they were.
                           t.pressOn(nowhere);
                           // The lift is on the cake itself, not beside it, so the row fails if
                           // the stroke ever starts to answer to a release.
                           t.releaseAt(t.on("cake"));
                         },
                         33, 5, 400, "dSpoon", "hidden"},
                    Pick{"ThePressAwayKeepsTheSpatula", 4, 33, [](ShamrockPicks& t) { t.pressOn(nowhere); }, 33, 5, 400,
                         "dSpoon", "hidden"},
                    Pick{"TakingATopperDarkensThemAll", 4, 173,
                         [](ShamrockPicks& t) { t.pressOn(t.on("paper.phit1")); }, 174, 18, 1600, "dL", "hidden", ""},
                    Pick{"ThePointerOnASpotSetsTheTopper", 4, 173,
                         [](ShamrockPicks& t) { t.carry("paper.phit1", t.on("cake.phit33")); }, 175, 19, 1600, "",
                         "shown"},
                    Pick{"ATopperOverTheFirstSpotWithThePointerOffItStaysInHand", 4, 173,
                         [](ShamrockPicks& t) { t.carry("paper.phit1", t.justAbove("cake.phit11")); }, 174, 18, 1600,
                         "dL", "hidden"},
                    Pick{"ATopperLetGoAwayGoesBack", 4, 173, [](ShamrockPicks& t) { t.carry("paper.phit1", nowhere); },
                         173, 18, 1600, "", "shown"}),
    nameOf<ShamrockPicks>);

}  // namespace
