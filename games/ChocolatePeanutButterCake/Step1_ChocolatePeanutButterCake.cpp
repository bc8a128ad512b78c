/*
 * Sets up the first level as a script in three scenes: the dry ingredients are mixed in one bowl,
 * the wet ones in another, and the second bowl is then poured into the first and beaten to a
 * batter. The constructor ties each of the player's steps to a frame, and the frames rise in
 * playing order. Steps find their things by name, so a name in a take, a press or a keep has to
 * match the one that the thing was placed under.
 */
#include "games/ChocolatePeanutButterCake/Step1_ChocolatePeanutButterCake.h"

#include "games/ChocolatePeanutButterCake/Props.h"
#include "games/ChocolatePeanutButterCake/Rules.h"
#include "games/ChocolatePeanutButterCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"

namespace peanut {

using namespace kitchen;

namespace {

// The first and the third scene both set the mixing bowl and its cloth here, so the bowl comes
// back to the spot where it was left.
constexpr Pose middle{402, 436};
constexpr Colour flourMixture = rgb(0xa57a5c);
constexpr Colour chocolateMixture = rgb(0x4b2414);

/// A take whose copy is brought to the bowl that is being filled.
Take& takeTo(Level& level, int frame, const char* item, std::string copy, int hintNumber, std::string sentence) {
  // The reference is kept so that what the caller chains on, such as to() and then(), lands on the
  // level's own take; a copy would be set up and lost.
  Take& take = level.take(frame, item, std::move(copy));
  take.hint(hintNumber, std::move(sentence));
  return take;
}

}  // namespace

Step1_ChocolatePeanutButterCake::Step1_ChocolatePeanutButterCake()
    : Level("Step1_ChocolatePeanutButterCake", levelRules(15)) {
  // The flour mixture.
  scene(1, 12);
  place("cloth", props::cloth(rgb(0xe2a35c)), middle);
  place("mixingBowl", props::mixingBowl(palette::sky), middle);
  place("blender", props::handMixer(palette::coral), HandMixer::lying(96, 336));
  place("bakingPowder", bakingPowder(), {276, 314});
  place("b2", bakingSoda(), {527, 306});
  place("salt", props::salt(), {616, 338});
  place("cakeFlour", cakeFlour(), {704, 398});
  place("b1", props::cocoa(), {572, 440});
  place("b3", props::sugar(), {236, 446});

  // The amounts are set by eye and are not in proportion to the recipe: 1¾ cups of flour pour 1.4,
  // ¾ cup of cocoa 0.9, and 1½ teaspoons of either raising powder 0.5.
  takeTo(*this, 19, "cakeFlour", "dCakeFlour", 1, "Pour in the cake flour")
      .to("mixingBowl")
      .then(pour({.amount = 1.4F}));
  takeTo(*this, 42, "b1", "dB1", 2, "Add the cocoa").to("mixingBowl").then(pour({.amount = 0.9F}));
  takeTo(*this, 65, "bakingPowder", "dBakingPowder", 3, "Add the baking powder")
      .to("mixingBowl")
      .then(pour({.amount = 0.5F}));
  takeTo(*this, 88, "b2", "dB2", 4, "Add the baking soda").to("mixingBowl").then(pour({.amount = 0.5F}));
  takeTo(*this, 114, "salt", "dSalt", 5, "Shake in the salt").to("mixingBowl").then(shake());
  takeTo(*this, 146, "b3", "dB3", 6, "Pour in the sugar").to("mixingBowl").then(pour());
  takeTo(*this, 172, "blender", "dBlender", 7, "Put the mixer in the bowl").to("mixingBowl").then(dipMixer());
  // The mixer has to be in the bowl already, which the take at 172 sees to. The sound spans 175 to
  // 228, so it is over before the next scene opens at 240.
  press(174, "blender")
      .unlit()
      .hint(8, "Tap to mix")
      .then(mixTo(powder(flourMixture), 0.45F))
      .sound(SOUND_MIXER, 175, 228);

  // The chocolate mixture, in a bowl of its own.
  constexpr Pose bowlSpot{402, 440};
  scene(240, 12);
  place("cloth2", props::cloth(rgb(0xe2a35c)), bowlSpot);
  place("b6", props::mixingBowl(palette::lilac), bowlSpot);
  // The mixer goes back to the pose that it started from, so that it can be taken to the second
  // bowl.
  keep("blender", HandMixer::lying(96, 336));
  place("water", props::kettle(palette::butter), {688, 360});
  place("oil", props::oil(), {124, 448});
  place("egg", props::eggs(), {236, 454});
  place("vanilla", props::vanilla(), {280, 302});
  place("b4", meltedChocolate(), {556, 322});
  place("b5", meltedButter(), {650, 446});

  takeTo(*this, 273, "water", "dWater", 9, "Pour in the hot water")
      .to("b6")
      .then(pour({.upTo = 0.2F}))
      .sound(SOUND_WATER, 278, 287);
  // The chocolate melts into the hot water, which turns brown; what comes after lies on it until it is mixed.
  takeTo(*this, 298, "b4", "dB4", 10, "Add the melted chocolate").to("b6").then(pour({.upTo = 0.4F}));
  takeTo(*this, 323, "b5", "dB5", 11, "Add the melted butter").to("b6").then(pour());
  // Only 0.4 of the oil is poured, where the butter before it is given no such limit.
  takeTo(*this, 347, "oil", "dOil", 12, "Pour in the oil").to("b6").then(pour({.part = 0.4F}));
  takeTo(*this, 375, "vanilla", "dVanilla", 13, "Add a few drops of vanilla").to("b6").then(drip());
  takeTo(*this, 405, "egg.egg", "dEgg", 14, "Crack in an egg")
      .to("b6")
      .then(crack())
      .sound(SOUND_BREAKINGSOUND, 413, 438);
  // Both eggs are taken as "egg.egg" from the same prop. This step's frame, 439, comes right after
  // the first egg's cracking sound ends at 438.
  takeTo(*this, 439, "egg.egg", "dEgg", 15, "Crack in the other egg")
      .to("b6")
      .then(crack())
      .sound(SOUND_BREAKINGSOUND, 447, 471);
  takeTo(*this, 472, "blender", "dBlender", 16, "Put the mixer in the bowl").to("b6").then(dipMixer());
  press(474, "blender")
      .unlit()
      .hint(17, "Tap to mix")
      .then(mixTo(liquid(chocolateMixture), 0.55F))
      .sound(SOUND_MIXER, 475, 526);

  // Both together, beaten with a clean mixer.
  scene(540, 12);
  keep("cloth", middle);
  // The second scene did not keep this bowl; it returns here by name, with the flour mixture made
  // in the first.
  keep("mixingBowl", middle);
  // The second bowl moves aside and shrinks to 0.8, as it is now the thing to be poured and no
  // longer the target.
  keep("b6", Pose{650, 446, 0.8});
  place("blender1", props::handMixer(palette::mint), HandMixer::lying(110, 336));

  takeTo(*this, 561, "b6", "dB6", 18, "Pour in the chocolate mixture").to("mixingBowl").then(pour());
  takeTo(*this, 588, "blender1", "dBlender", 19, "Put the mixer in the bowl").to("mixingBowl").then(dipMixer());
  // The next level places its bowl with this same batter and the same 0.8, so the two have to
  // change together for one level to begin as the other ends.
  press(590, "blender1")
      .unlit()
      .hint(20, "Tap to mix the batter")
      .then(mixTo(batter(chocolateBatter), 0.8F))
      .sound(SOUND_MIXER, 591, 642);
  end(665);
}

}  // namespace peanut
