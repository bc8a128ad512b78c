/*
 * Sets out the second level, in which boiled potatoes become a finished mash. The constructor
 * registers three scenes in order of play. The first mashes and seasons the potatoes in
 * mixtureBowl, the second makes garlic butter in a pan on the hob, and the third pours that butter
 * through a sieve into the same bowl. Both vessels fill by target levels that rise from stop to
 * stop, so an amount changed at one stop must still fit between its neighbours. Hints run from 1
 * to 24 across the scenes.
 */
#include "games/MeatloafCake/Step2_MeatloafCake.h"

#include "games/MeatloafCake/Moves.h"
#include "games/MeatloafCake/Props.h"
#include "games/MeatloafCake/Rules.h"
#include "games/MeatloafCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace meatloaf {
namespace {

using namespace kitchen;

constexpr Colour boiledPotato = rgb(0xf6e3a8);
constexpr Food potatoes = bits(boiledPotato);
/// The potatoes still show through the milk and the cream until they are mashed.
constexpr Food potatoesInMilk = withPieces(liquid(rgb(0xfff8e8)), boiledPotato);
// This and the next three foods are what the four stirs leave behind, in order of play. The green
// 0x6fae6c is that of the chopped sage in makeTheButter(), so the same leaves are seen in the
// bowl, the pan and the mash.
constexpr Food roughMash = withPieces(whipped(rgb(0xfbeec4)), rgb(0xf2dc9c));
constexpr Food seasonedMash = withPieces(whipped(rgb(0xfbeec4)), rgb(0xd9c08a));
constexpr Food garlicButter = withPieces(liquid(rgb(0xf2c94c)), rgb(0x6fae6c));
constexpr Food butterMash = withPieces(mashedPotato, rgb(0x6fae6c));
constexpr Pose middle{404, 440};
constexpr Pose bowlInTheMiddle{404, 440, 0.85F};
/// Far enough right that the small bowls behind it do not seem to stand in it.
constexpr Pose bowlByTheHob{584, 440, 0.85F};
/// The spatula lies flat on the counter between the hob and the bowl, clear of both.
constexpr Pose spatulaByTheHob{382, 456, 0.85F};

// Follows a pour and gives the bowl its food afresh, with the potato pieces in it. The target of
// the move has to be a Vessel.
Move leavesPotatoesShowing() {
  return cue([](const Cast& cast) { cast.target<Vessel>().setFood(potatoesInMilk); });
}

}  // namespace

// finishTheMash() relies on what the other two leave: the bowl from the first scene, the hob with
// its pan and the spatula from the second.
Step2_MeatloafCake::Step2_MeatloafCake() : Level("Step2_MeatloafCake", levelRules(100, 15, 31)) {
  mashThePotatoes();
  makeTheButter();
  finishTheMash();
  end(492);
}

void Step2_MeatloafCake::mashThePotatoes() {
  scene(1);
  place("cloth", props::cloth(rgb(0x3fb3ab)), middle);
  place("mixtureBowl", props::mixingBowl(palette::coral, potatoes, 0.5F), {586, 420, 0.72F});
  place("milk", props::milkBottle("Milk"), {76, 440});
  place("cream", props::creamJug(liquid(props::milkWhite), palette::sky), {702, 446});
  place("butter1", props::butter(palette::butter), {216, 444});
  // The masher lies on its side, its foot to the left, until it is taken.
  place("masher", masher(), {524, 334, 0.9F, 90});
  place("salt", props::salt(), {282, 330});
  place("pepper", pepperShaker(), {210, 326});
  place("powder", std::make_unique<Ingredient>("MeatloafCake/nutmeg", powder(rgb(0xb07a4a)), 140), {146, 322});

  hintBox(4, longHintBox);
  take(5, "mixtureBowl", "dMixture")
      .to("cloth")
      .hint(1, "Bring the potatoes to the middle")
      .tooltip("fr_mmixture", "Boiled potatoes", {586.45, 323.2})
      .then(setDownAt(bowlInTheMiddle));
  // The bowl starts at 0.5; the milk brings it to 0.56, the cream to 0.6 and the mashing to 0.62.
  // upTo names the level reached, not the amount added. uncap() comes first, as the bottle is
  // opened within this one move.
  take(30, "milk", "dMilk")
      .to("mixtureBowl")
      .hint(2, "Pour in the milk")
      .tooltip("fr_milk", "Milk", {76.2, 226.9})
      .then(uncap() >> pour({.upTo = 0.56F}) >> leavesPotatoesShowing());
  take(53, "cream", "dCream")
      .to("mixtureBowl")
      .hint(3, "Pour in the cream")
      .tooltip("fr_cream", "Cream", {702.25, 242.55})
      .then(pour({.upTo = 0.6F}) >> leavesPotatoesShowing());
  take(72, "butter1.butter", "dButter")
      .to("mixtureBowl")
      .hint(4, "Add the butter")
      .tooltip("fr_meltedButter", "Butter", {216.8, 322.4})
      .then(plopIn());
  // The masher lies turned by 90, so turned(0) sets it upright in the hand.
  take(92, "masher", "dMasher")
      .turned(0)
      .to("mixtureBowl")
      .hint(5, "Put the masher in the bowl")
      .tooltip("fr_masher", "Masher", {500.6, 231.7})
      .then(putIn());
  press(94, "mixtureBowl").unlit().hint(6, "Tap to mash").then(with("masher", stirTo(roughMash, 0.62F)));
  take(148, "salt", "dSalt")
      .to("mixtureBowl")
      .hint(7, "Shake in some salt")
      .tooltip("fr_salt", "Salt", {282.75, 204.35})
      .then(shake());
  take(180, "pepper", "dPepper")
      .to("mixtureBowl")
      .hint(8, "Shake in black pepper")
      .tooltip("fr_blackPepper", "Black pepper", {216, 195.5})
      .then(shake());
  // Unlike the milk, the nutmeg is opened by a press of its own, one frame before the take that
  // shakes it.
  press(212, "powder").hint(9, "Open the nutmeg").tooltip("fr_nutmegPowder", "Nutmeg", {148.8, 182.55}).then(uncap());
  take(213, "powder", "dPowder")
      .to("mixtureBowl")
      .hint(10, "Shake in a little nutmeg")
      .tooltip("fr_nutmegPowder", "Nutmeg", {148.8, 182.55})
      .then(shake());
  take(233, "masher", "dMasher")
      .turned(0)
      .to("mixtureBowl")
      .hint(11, "Put the masher in again")
      .tooltip("fr_masher", "Masher", {500.6, 231.7})
      .then(putIn());
  press(235, "mixtureBowl").unlit().hint(12, "Mash it smooth").then(with("masher", stirTo(seasonedMash, 0.62F)));
}

void Step2_MeatloafCake::makeTheButter() {
  scene(297, 10);
  // The cloth and the bowl move to the same x and y, 584 and 440, so the bowl goes on standing on
  // its cloth.
  keep("cloth", Pose{584, 440});
  keep("mixtureBowl", bowlByTheHob);
  Thing& hob = place("sPannel", stove(), {196, 446});
  // The pan is held by the hob: its pose counts from the hob, its path runs through sPannel, and
  // keeping sPannel in the next scene brings the pan along.
  hob.hold("saucePan", saucePan(), Pose{-10, -46, 0.9F});
  place("butter", props::smallBowl(palette::butter, liquid(rgb(0xf7d35a)), 0.4F), {366, 334, 0.7F});
  place("garlic", bowlOf(bits(rgb(0xf3e6b0)), palette::sky), {720, 330, 0.8F});
  place("leaf", bowlOf(bits(rgb(0x6fae6c)), palette::mint), {462, 326, 0.8F});
  place("spatula", props::frostingSpatula(rgb(0xe8605a)), spatulaByTheHob);

  press(304, "sPannel.s1").hint(13, "Switch the hob on").tooltip("fr_on", "Switch", {271, 396}).then(lightTheRing());
  take(309, "butter", "dButter")
      .to("sPannel.saucePan")
      .hint(14, "Pour in the melted butter")
      .tooltip("fr_meltedButter2", "Melted butter", {366, 260})
      .then(pour({.upTo = 0.3F}));
  // Garlic and sage are poured like liquids, lifting the pan from 0.3 to 0.34 and 0.38 before the
  // stir ends at 0.4.
  take(330, "garlic", "dGarlic")
      .to("sPannel.saucePan")
      .hint(15, "Add the sliced garlic")
      .tooltip("fr_slicedGarlic", "Sliced garlic", {720, 250})
      .then(pour({.upTo = 0.34F}));
  take(332, "leaf", "dLeaf")
      .to("sPannel.saucePan")
      .hint(16, "Add the chopped sage")
      .tooltip("fr_choppedSageLeaf", "Chopped sage", {462, 246})
      .then(pour({.upTo = 0.38F}));
  take(334, "spatula", "dSpatula")
      .to("sPannel.saucePan")
      .hint(17, "Put the spatula in the pan")
      .tooltip("fr_rubberSpatula", "Rubber spatula", {700, 380})
      .then(putIn());
  press(336, "sPannel.saucePan")
      .unlit()
      .hint(18, "Tap to stir")
      .then(with("spatula", stirTo(garlicButter, 0.4F)))
      .sound(SOUND_MIXINGSOUND, 337, 375);
  press(398, "sPannel.s1").hint(19, "Switch the hob off").tooltip("fr_off", "Switch", {271, 396}).then(putOutTheRing());
}

void Step2_MeatloafCake::finishTheMash() {
  scene(399, 6);
  keep("cloth", Pose{584, 440});
  keep("mixtureBowl", bowlByTheHob);
  keep("sPannel");
  keep("spatula", spatulaByTheHob);
  // The sieve waits on the plate that it goes back to.
  place("plate", props::plate(rgb(0x9fd7cf)), {372, 340, 0.8F}).liesFlat = true;
  place("sieve", sieve(), {372, 334, 0.8F});

  take(403, "sieve", "dSieve")
      .to("mixtureBowl")
      .hint(20, "Set the sieve over the bowl")
      .tooltip("fr_drainer", "Sieve", {420, 250})
      .then(putOn());
  // Two things run side by side: the pour, which lifts the bowl to 0.7 and then sends the pan
  // home, and a pause of 14 before the sieve shows its bits, so that they appear after the pour
  // has begun. onto() is needed because the target of this take is the bowl, not the sieve
  // standing on it.
  take(405, "sPannel.saucePan", "dSaucePan")
      .to("mixtureBowl")
      .hint(21, "Pour the butter through the sieve")
      .tooltip("fr_mixture", "Garlic butter", {153.75, 200.85})
      .then(pour({.upTo = 0.7F, .afterwards = goHome()}) + (pause(14) >> onto("sieve", reveal("bits"))));
  // The sieve has to leave the bowl before the spatula goes in at the next stop.
  take(429, "sieve", "dSieve")
      .to("plate")
      .hint(22, "Lift the sieve away")
      .tooltip("fr_drainer2", "Sieve", {400.15, 238.85})
      .then(putOn());
  take(431, "spatula", "dSpatula")
      .to("mixtureBowl")
      .hint(23, "Put the spatula in the bowl")
      .tooltip("fr_rubberSpatula", "Rubber spatula", {700, 380})
      .then(putIn());
  // The last stir adds the pieces of sage to the mash and ends at 0.72. Its sound is given frames
  // 434 to 472, beginning one frame after the press.
  press(433, "mixtureBowl")
      .unlit()
      .hint(24, "Tap to stir it all in")
      .then(with("spatula", stirTo(butterMash, 0.72F)))
      .sound(SOUND_MIXINGSOUND, 434, 472);
}

}  // namespace meatloaf
