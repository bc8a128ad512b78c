#include "games/ShamrockCake/Step1_ShamrockCake.h"

#include "games/ShamrockCake/Rules.h"
#include "games/ShamrockCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace shamrock {

using namespace kitchen;

Step1_ShamrockCake::Step1_ShamrockCake() : Level("Step1_ShamrockCake", levelRules(120, 21, false)) {
  setTheOven();
  mixTheBatter();
  bakeAndChill();
  end(427);
}

void Step1_ShamrockCake::setTheOven() {}

void Step1_ShamrockCake::mixTheBatter() {
  scene(12, 10);
  place("cloth", props::cloth(), {402, 432});
  place("mixingBowl", props::mixingBowl(), {402, 432});
  place("blender", props::handMixer(), HandMixer::lying(72, 338));
  place("egg", props::eggs(), {272, 318});
  place("vanilla", props::vanilla(), {525, 304});
  place("salt", props::salt(), {590, 342});
  place("sugar", props::sugar(), {681, 358});
  place("b2", props::creamJug(), {120, 440});
  place("b1", props::tub("Sour cream", whipped(props::milkWhite)), {236, 440});
  place("cheese", props::creamCheese(), {578, 424});

  press(17, "cheese")
      .hint(3, "Unwrap the cream cheese")
      .tooltip("fr_creamCheese", "Cream cheese", {547.6, 352.85})
      .then(unwrap());
  take(18, "cheese.cheese", "dCheese")
      .to("mixingBowl")
      .hint(4, "Put it in the bowl")
      .tooltip("fr_creamCheese", "Cream cheese", {547.6, 352.85})
      .then(plopIn());
  take(33, "sugar", "dSugar")
      .to("mixingBowl")
      .hint(5, "Pour in the sugar")
      .tooltip("fr_sugar", "Sugar", {681.15, 261.6})
      .then(pour());
  take(53, "salt", "dSalt")
      .to("mixingBowl")
      .hint(6, "Shake in a little salt")
      .tooltip("fr_salt", "Salt", {590.35, 274.75})
      .then(shake());
  take(78, "egg.egg", "dEgg")
      .to("mixingBowl")
      .hint(7, "Crack in an egg")
      .tooltip("fr_eggs", "Eggs", {283.15, 264.75})
      .then(crack())
      .sound(SOUND_BREAKINGSOUND, 80, 92);
  take(93, "egg.egg", "dEgg")
      .to("mixingBowl")
      .hint(8, "Crack in the other egg")
      .tooltip("fr_eggs", "Eggs", {283.15, 264.75})
      .then(crack())
      .sound(SOUND_BREAKINGSOUND, 95, 107);
  take(108, "b1", "dB1")
      .to("mixingBowl")
      .hint(9, "Add the sour cream")
      .tooltip("fr_sourCream", "Sour cream", {251.55, 354.15})
      .then(pour());
  take(129, "b2", "dB2")
      .to("mixingBowl")
      .hint(10, "Pour in the cream")
      .tooltip("fr_whippingCream", "Whipping cream", {123.05, 354.15})
      .then(pour({.upTo = 0.3F}));
  take(150, "vanilla", "dVanilla")
      .to("mixingBowl")
      .hint(11, "Add a few drops of vanilla")
      .tooltip("fr_vanillaExtract", "Vanilla extract", {524.6, 214.9})
      .then(drip());
  take(174, "blender", "dBlender")
      .to("mixingBowl")
      .hint(12, "Put the mixer in the bowl")
      .tooltip("fr_blender", "Hand mixer", {144.9, 237.3})
      .then(dipMixer());
  press(176, "blender")
      .unlit()
      .hint(13, "Tap to mix")
      .then(mixTo(batter(rgb(0xfbe3a2)), 0.75F))
      .sound(SOUND_MIXER, 177, 222);
}

void Step1_ShamrockCake::bakeAndChill() {}

}  // namespace shamrock
