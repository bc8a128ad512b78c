/*
 * Scripts the making of the batter as stops at rising frame numbers, where the level waits for the
 * player. The constructor lays out two scenes: the wet things are poured and mixed in a medium
 * bowl, then the dry things and the butter go into a large one, and the medium bowl is emptied
 * into it. A stop names the thing to press or take, its hint and the motion that answers. Where
 * something goes into a bowl or is mixed, the stop also waits through a span of that bowl's
 * animation, so the steps and the spans must keep the same order.
 */
#include "games/CandyCake/Step1_CandyCake.h"

#include "games/CandyCake/Props.h"
#include "games/CandyCake/Rules.h"
#include "games/CandyCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace candy {
namespace {

using namespace kitchen;

// Both cloths and the large bowl stand here; the medium bowl shares the point but is scaled to
// 0.85.
constexpr Pose middle{402, 436};
constexpr Colour eggWhite = rgb(0xf4f1e4);
constexpr Colour wetMix = rgb(0xf7eccd);
// The second level gives its bowl of batter the same value, so the two must change together for
// the batter to match.
constexpr Colour sprinkleBatter = rgb(0xfff4e2);

// The bowls whose animations the level waits for, and the frames of theirs that each takes: what is added, and the
// mixing, which runs the mixer and its sound.
constexpr const char* mediumBowl = "mediumBowl";
// The spans follow on without gap or overlap, both ends included: the milk ends at 16 and the egg
// starts at 17. Lengthening one means shifting those after it.
constexpr Span milkIn{2, 16}, eggIn{17, 32}, almondIn{33, 52}, vanillaIn{53, 72}, firstMixing{73, 118};
constexpr const char* largeBowl = "largeBowl";
// These run on in the same way from 2 to 287, with the three mixings set between the things that
// are added.
constexpr Span flourIn{2, 17}, sugarIn{18, 34}, powderIn{35, 48}, sprinklesIn{49, 65}, dryMixing{66, 122},
    butterIn{123, 141}, butterMixing{142, 205}, eggMixtureIn{206, 221}, lastMixing{222, 287};

}  // namespace

Step1_CandyCake::Step1_CandyCake() : Level("Step1_CandyCake", levelRules(90, 10)) {
  // The second scene reuses the medium bowl and the mixer, so this one has to be scripted first.
  mixTheEggWhites();
  mixTheBatter();
  end(241);
}

void Step1_CandyCake::mixTheEggWhites() {
  scene(1);
  place("cloth", props::cloth(palette::lilac), middle);
  place("bowl", props::mixingBowl(palette::mint), Pose{402, 436, 0.85});
  place("blender", props::handMixer(palette::coral), HandMixer::lying(96, 338));
  place("milk", props::milkBottle("Milk"), {564, 436});
  place("egg", eggWhites(eggWhite), {658, 446});
  // Their empty shells, beside the bowl.
  place("eggShells", std::make_unique<Thing>("CandyCake/eggShells"), {751, 452, 1.25});
  place("almond", almondExtract(), {240, 446});
  place("vanilla", props::vanilla(), {150, 452});

  hintBox(12, hintBoxTicks);
  // Opening and pouring are two stops: the bottle is uncapped at 13 and can be carried from 14.
  // The almond (34, 35) and the vanilla (45, 46) come in the same pairs.
  press(13, "milk").hint(1, "Open the milk").tooltip("Milk", "Milk", {564, 300}).then(uncap());
  take(14, "milk", "dMilk")
      .to("bowl")
      .hint(2, "Pour in the milk")
      .then(pour({.upTo = 0.25F}))
      .awaiting(mediumBowl, milkIn, playOn());
  // The level in the bowl climbs step by step: 0.25 after the milk, 0.45 after the egg whites and
  // 0.5 once mixed. The egg bowl is set down at the spot where it was placed, so the two positions
  // must agree.
  take(24, "egg", "dEgg")
      .to("bowl")
      .hint(3, "Add the egg whites")
      .tooltip("Egg Whites", "Egg whites", {658, 378})
      .then(pour({.upTo = 0.45F, .afterwards = setDownAt({658, 446})}))
      .awaiting(mediumBowl, eggIn, playOn());
  press(34, "almond")
      .hint(4, "Open the almond extract")
      .tooltip("Almond Extract", "Almond extract", {240, 340})
      .then(uncap());
  take(35, "almond", "dAlmond")
      .to("bowl")
      .hint(5, "Add a few drops of almond")
      .then(drip())
      .awaiting(mediumBowl, almondIn, playOn());
  press(45, "vanilla")
      .hint(6, "Open the vanilla")
      .tooltip("Vanilla Extract", "Vanilla extract", {150, 346})
      .then(uncap());
  take(46, "vanilla", "dVanilla")
      .to("bowl")
      .hint(6, "Add a few drops of vanilla")
      .then(drip())
      .awaiting(mediumBowl, vanillaIn, playOn());
  // This stop only brings the mixer into the bowl; the press at 62 then runs it there.
  take(56, "blender", "dBlender")
      .to("bowl")
      .hint(7, "Put the mixer in the bowl")
      .tooltip("Electric blender", "Electric mixer", {120, 270})
      .then(dipMixer());
  press(62, "blender")
      .unlit()
      .hint(8, "Tap to mix")
      .then(mixTo(liquid(wetMix), 0.5F))
      .soundDuring(MIXING_SOUND1)
      .awaiting(mediumBowl, firstMixing, playOn());
}

void Step1_CandyCake::mixTheBatter() {
  scene(96, 12);
  place("cloth2", props::cloth(palette::sky), middle);
  place("bigBowl", props::mixingBowl(palette::coral), middle);
  // From frame 96 the medium bowl also goes by pBowl, the name under which frame 189 takes it.
  call(96, "pBowl", "bowl");
  // The same pose is repeated where the bowl is set down after its pour at 189, so move both
  // together.
  keep("bowl", Pose{122, 446, 0.62});
  keep("blender", HandMixer::lying(96, 330));
  place("cakeFlour", cakeFlour(), {690, 438});
  place("sugar", props::sugar(), {574, 446});
  place("baking", props::shaker("Baking\npowder", powder(palette::white)), {590, 336});
  place("sbowl1", rainbowSprinkles(), {254, 446});
  place("butter", props::butter(palette::sky), {706, 334, 1.05});

  // The cards are numbered as the recipe's pictures are: the sugar's is the last, 20.
  take(102, "cakeFlour", "dCakeFlour")
      .to("bigBowl")
      .hint(9, "Pour in the cake flour")
      .tooltip("Cake Flour", "Cake flour", {690, 330})
      .then(pour({.amount = 1.3F}))
      .awaiting(largeBowl, flourIn, playOn());
  take(110, "sugar", "dSugar")
      .to("bigBowl")
      .hint(20, "Pour in the sugar")
      .tooltip("Granulated Sugar", "Granulated sugar", {574, 352})
      .then(pour())
      .awaiting(largeBowl, sugarIn, playOn());
  take(119, "baking", "dBakingPowder")
      .to("bigBowl")
      .hint(10, "Shake in the baking powder")
      .tooltip("Baking Powder", "Baking powder", {590, 262})
      .then(shake())
      .awaiting(largeBowl, powderIn, playOn());
  take(129, "sbowl1", "dSbowl")
      .to("bigBowl")
      .hint(11, "Add the rainbow sprinkles")
      .tooltip("Rainbow Sprinkles", "Rainbow sprinkles", {254, 386})
      .then(pour({.afterwards = setDownAt({254, 446})}))
      .awaiting(largeBowl, sprinklesIn, playOn());
  // The pairs of cards are 12 and 13 here, 15 and 16 after the butter, and 18 and 19 at the end,
  // which leaves 14 for the butter and 17 for the egg mixture. The pink pieces stay the same in
  // all three results while the base turns from powder to batter.
  blend(136, 141, 12, withPieces(powder(rgb(0xfff6e8)), rgb(0xff6fa6)), 0.42F, dryMixing);
  // The dotted name takes the butter out of the thing that holds it, not the whole dish.
  take(168, "butter.butter", "dButter")
      .to("bigBowl")
      .hint(14, "Add the salted butter")
      .tooltip("Salted Butter", "Salted butter", {706, 292})
      .then(plopIn())
      .awaiting(largeBowl, butterIn, playOn());
  blend(174, 180, 15, withPieces(batter(rgb(0xfff1d6)), rgb(0xff6fa6)), 0.5F, butterMixing);
  // The pour brings the bowl to 0.7, just under the 0.72 at which the last mixing leaves it.
  take(189, "pBowl", "dPbowl")
      .to("bigBowl")
      .hint(17, "Pour in the egg mixture")
      .tooltip("Egg mixture", "Egg mixture", {122, 392})
      .then(pour({.upTo = 0.7F, .afterwards = setDownAt({122, 446, 0.62})}))
      .awaiting(largeBowl, eggMixtureIn, playOn());
  blend(196, 201, 18, withPieces(batter(sprinkleBatter), rgb(0xff6fa6)), 0.72F, lastMixing);
}

// Adds two stops, and `hint` numbers the first card: 12 gives 12 for putting the mixer in and 13
// for the tap. The target and the clip are fixed to the large bowl, so the medium bowl's mixing is
// written out on its own.
void Step1_CandyCake::blend(int takeFrame, int pressFrame, int hint, Food result, float level, Span mixing) {
  take(takeFrame, "blender", "dBlender")
      .to("bigBowl")
      .hint(hint, "Put the mixer in the bowl")
      .tooltip("Electric blender", "Electric mixer", {120, 270})
      .then(dipMixer());
  press(pressFrame, "blender")
      .unlit()
      .hint(hint + 1, "Tap to mix")
      .then(mixTo(result, level))
      .soundDuring(MIXING_SOUND1)
      .awaiting(largeBowl, mixing, playOn());
}

}  // namespace candy
