/*
 * Describes the first level as steps, each with a frame number, a thing to touch, often a target,
 * and the motion that follows. The constructor calls five methods in playing order: two rounds of
 * picking from cupboards, then the frosting, the rolling and the cutting. The calls only set the
 * steps up; the player works through them later. Frame and hint numbers climb across all five
 * methods, so a new step needs room in both runs.
 */
#include "games/DarkChocolateCake/Step1_DarkChocolateCake.h"

#include "games/DarkChocolateCake/Cupboards.h"
#include "games/DarkChocolateCake/Fondant.h"
#include "games/DarkChocolateCake/Food.h"
#include "games/DarkChocolateCake/Hud.h"
#include "games/DarkChocolateCake/Rules.h"
#include "games/DarkChocolateCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace darkchocolate {
namespace {

using namespace kitchen;

constexpr Pose pinOnBoard{470, 330, 0.62F};
/// The board's own animations of the two rolls, and the leaf's as it is cut, which hand the level on when they end.
constexpr const char* boardClip = "Mc_Cuttingboard";
// Both rolls are stretches of the one board clip: 4 to 35 goes with the tap at frame 366, 37 to 77
// with the tap at 369.
constexpr Span firstRoll{4, 35};
constexpr Span secondRoll{37, 77};
constexpr const char* leafClip = "Mc_Leafcut";
constexpr Span cut{2, 25};
/// The plate's, once all six leaves are on it.
constexpr const char* plateClip = "Mc_Leafplate";
constexpr Span plateDone{8, 30};

}  // namespace

// The level lasts 140 seconds and has a bonus factor of 15. Hint numbers run on from method to
// method: the frosting ends at 9 and the rolling starts at 10.
Step1_DarkChocolateCake::Step1_DarkChocolateCake() : Level("Step1_DarkChocolateCake", levelRules(140, 15)) {
  showPointsFrom(*this, 37);
  fetchTheTools();
  fetchTheIngredients();
  mixTheFrosting();
  rollTheFondant();
  cutTheLeaves();
  end(452);
}

void Step1_DarkChocolateCake::fetchTheTools() {
  const Cupboard tools{
      .shelves = {"plate", "bowl5", "blender", "bowl1", "rollingpin", "spatula", "board", "cutter", "bowl2", "wirerack",
                  "bowl3", "bowl4"},
      .order = {"plate", "blender", "rollingpin", "cutter", "board", "bowl1", "bowl2", "bowl3", "bowl4", "bowl5",
                "butter", "wirerack", "spatula", "vanilla", "cocoa", "milk", "sugar", "dough"},
      .groups = {{"bowl1", "bowl"}, {"bowl2", "bowl"}, {"bowl3", "bowl"}},
      .paint = rgb(0x9ed3f0)};
  const std::map<std::string, std::string> smallBowls{{"bowl1", "bowl"}, {"bowl2", "bowl"}, {"bowl3", "bowl"}};
  // The closing 9 is the number of names passed to counterPlaces, so the two change together.
  fetch(*this, 1, "pick1", "screen", tools,
        counterPlaces({"blender", "rollingpin", "plate", "cutter", "board", "bowl4", "bowl1", "bowl2", "bowl3"},
                      smallBowls),
        9);
}

void Step1_DarkChocolateCake::fetchTheIngredients() {
  const Cupboard ingredients{.shelves = {"sugar", "cocoa", "salt", "milk", "egg", "flour", "powderedsugar", "spray",
                                         "vanilla", "bakingpowder", "dough", "butter"},
                             .order = {"sugar", "salt", "dough", "egg", "vanilla", "butter", "milk", "powderedsugar",
                                       "spray", "flour", "bakingpowder", "cocoa"},
                             .paint = rgb(0xffbe8f)};
  fetch(*this, 24, "pick2", "screen1", ingredients,
        counterPlaces({"powderedsugar", "cocoa", "vanilla", "butter", "milk", "dough"}), 6);
  // Counting from 1 to -1 takes two steps, 1 to 0 and 0 to -1, of 1000 each, which makes the two
  // seconds.
  wait(25, "screen1").counting({.period = twoSeconds, .from = 1, .to = -1});
}

void Step1_DarkChocolateCake::mixTheFrosting() {
  scene(26);
  place("cloth", props::cloth(palette::coral), {400, 440});
  place("mixingBowl", props::mixingBowl(palette::sky), {400, 440});
  place("b1", props::butter(), {104, 452});
  place("milk", props::milkBottle("Milk"), {560, 452});
  place("vanilla", props::vanilla(), {616, 350});
  place("blender", props::handMixer(palette::coral), HandMixer::lying(60, 336));
  place("b2", props::cocoa(), {236, 452});
  place("b3", props::powderedSugar(), {704, 456});

  // A dot in a name reaches into a placed thing: b1.butter is the butter held by b1.
  take(42, "b1.butter", "dButter").to("mixingBowl").hint(1, "Put the butter in the bowl").then(plopIn());
  take(44, "milk", "dMilk").to("mixingBowl").hint(2, "Pour in the milk").then(pour({.part = 0.5F}));
  take(71, "vanilla", "dVanilla").to("mixingBowl").hint(3, "Add a few drops of vanilla").then(drip());
  take(98, "blender", "dBlender").to("mixingBowl").hint(4, "Put the mixer in the bowl").then(dipMixer());
  // The mixer already stands in the bowl, so a tap is enough. Its sound starts at 101, the frame
  // after the tap, and is over by 142, before the cocoa is asked for at 152.
  press(100, "blender")
      .unlit()
      .hint(5, "Tap to mix")
      .then(mixTo(whipped(milkyBatter), 0.4F))
      .sound(SOUND_MIXER, 101, 142);
  take(152, "b2", "dB2").to("mixingBowl").hint(6, "Add the cocoa powder").then(pour());
  take(189, "b3", "dB3").to("mixingBowl").hint(7, "Add the powdered sugar").then(pour());
  take(224, "blender", "dBlender").to("mixingBowl").hint(8, "Put the mixer back in").then(dipMixer());
  press(226, "blender")
      .unlit()
      .hint(9, "Tap to mix the frosting")
      .then(mixTo(whipped(frostingBrown), 0.6F))
      .sound(SOUND_MIXER, 227, 297);
}

void Step1_DarkChocolateCake::rollTheFondant() {
  scene(300);
  place("board", cuttingBoard(), {430, 420, 1.25F});
  // The fondant is held under the name dough, which the path b4.dough in the first take relies on.
  place("b4", props::smallBowl(palette::butter), {120, 440})
      .hold("dough", std::make_unique<Thing>("DarkChocolateCake/fondant"));
  place("rollingPin", std::make_unique<Thing>("DarkChocolateCake/rollingPin"), {690, 452, 0.8F});
  place("cutter", std::make_unique<Thing>("DarkChocolateCake/cutter"), {150, 348, 1.2F});
  place("plate", leafPlate(), {680, 360, 0.8F});

  take(362, "b4.dough", "dDough").to("board").hint(10, "Put the yellow fondant on the board").then(putOn());
  take(364, "rollingPin", "dRollingPin").to("board").hint(11, "Lay the rolling pin on it").then(setDownAt(pinOnBoard));
  press(366, "rollingPin")
      .hint(12, "Tap the pin to roll the fondant")
      .awaiting(boardClip, firstRoll, playOn())
      .then(rollStroke(1));
  // Put back on the board, the pin rolls the fondant thin at the next tap.
  press(368, "board")
      .holding("rollingPin", "dRollingPin")
      .unlit()
      .hint(13, "Roll it again")
      .then(setDownAt(pinOnBoard));
  // The second roll covers strokes 2 and 3 in one chain, and the pin leaves as its last link,
  // after the strokes that need it.
  press(369, "rollingPin")
      .hint(14, "Once more, until it is thin")
      .awaiting(boardClip, secondRoll, playOn())
      .then(rollStroke(2) >> rollStroke(3) >> with("rollingPin", leave()));
}

void Step1_DarkChocolateCake::cutTheLeaves() {
  std::vector<Target> marks;
  std::vector<Target> leaves;
  // Leaf n gives two targets over one area: the mark to cut at and the leaf to pick up later. For
  // leaf 1 both use hit1.
  for (int leaf = 1; leaf <= leafCount; ++leaf) {
    const std::string area = "hit" + std::to_string(leaf);
    marks.push_back({"board." + markName(leaf), area});
    leaves.push_back({"board." + leafName(leaf), area});
  }
  const Choice toCut = Choice::among(marks);
  // The first cut is missed only away from every leaf, and the cutter goes back; it then stays in the hand. Only the
  // first lights the leaves: a cut puts out the glow of them all.
  take(379, "cutter", "dCutter")
      .hint(15, "Take the cutter")
      .to(toCut)
      .ownHint(16, "Cut six leaves with the cutter")
      .lit()
      .awaiting(leafClip, cut, stepOn())
      .then(cutLeaf() >> backToHand());
  // The take at 379 fills two frames, so the other cuts stand at 381 to 385. stepOn leads to the
  // very next frame and the next cut. After the last leaf no cut follows, so playOn runs on
  // towards 394 and the cutter goes home.
  for (int leaf = 2; leaf <= leafCount; ++leaf) {
    const bool last = leaf == leafCount;
    bring(379 + leaf, toCut)
        .holding("cutter", "dCutter")
        .staysInHand()
        .awaiting(leafClip, cut, last ? playOn() : stepOn())
        .then(last ? cutLeaf() >> goHome() : cutLeaf() >> backToHand());
  }
  const Choice toPlate = Choice::among(leaves);
  // Counting from 0 puts the six takes at 394, 396 and so on to 404, with hints 17 to 22. A
  // seventh leaf would land on 406, where the wait below sits.
  for (int leaf = 0; leaf < leafCount; ++leaf) {
    // Let go with the pointer itself on the plate, not only the leaf over it.
    take(394 + 2 * leaf, toPlate, "dDoughPiece")
        .to("plate")
        .hitBy(Hit::pointer)
        .hint(17 + leaf, leaf == 0 ? "Lay the leaves on the plate" : "And the next leaf")
        .then(putIn());
  }
  // When the count is over, stepOn goes to 407, where the plate's clip is awaited before the level
  // plays on to 452.
  wait(406, "plate")
      .hint(23, "All six leaves are on the plate")
      .counting({.period = twoSeconds, .from = 1, .to = -1})
      .goesOn(stepOn());
  wait(407, "plate").awaiting(plateClip, plateDone, playOn());
}

}  // namespace darkchocolate
