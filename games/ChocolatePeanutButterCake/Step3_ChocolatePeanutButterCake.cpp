/*
 * Builds the level in which the peanut butter frosting is made. The constructor first places the
 * props under string names, then declares the actions by rising frame number, finding the props
 * again by those names. Butter and peanut butter are beaten first; the flavourings, sugar and milk
 * follow, and a second beating finishes the frosting. A renamed prop must be renamed in the
 * actions that use it as well.
 */
#include "games/ChocolatePeanutButterCake/Step3_ChocolatePeanutButterCake.h"

#include "games/ChocolatePeanutButterCake/Props.h"
#include "games/ChocolatePeanutButterCake/Rules.h"
#include "games/ChocolatePeanutButterCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"

namespace peanut {

using namespace kitchen;

Step3_ChocolatePeanutButterCake::Step3_ChocolatePeanutButterCake()
    : Level("Step3_ChocolatePeanutButterCake", levelRules(5)) {
  // Shared by the cloth and the bowl, so that the two move together when the spot is changed.
  constexpr Pose middle{402, 436};
  scene(1, 12);
  place("cloth", props::cloth(rgb(0xe2a35c)), middle);
  place("mixingBowl", props::mixingBowl(palette::butter), middle);
  place("blender", props::handMixer(palette::coral), HandMixer::lying(96, 336));
  place("b1", props::butter(palette::mint), {292, 316});
  place("b2", peanutButter(), {560, 310});
  place("vanilla", props::vanilla(), {668, 316});
  place("salt", props::salt(), {704, 410});
  place("b3", props::powderedSugar(), {150, 446});
  place("b4", props::milkBottle("Milk"), {620, 448});

  // The dotted name takes the butter out of "b1" and leaves the rest of that prop where it stands.
  take(20, "b1.butter", "dButter").to("mixingBowl").hint(1, "Put the butter in the bowl").then(plopIn());
  take(22, "b2", "dB2").to("mixingBowl").hint(2, "Add the peanut butter").then(pour({.amount = 1.2F}));
  take(47, "blender", "dBlender").to("mixingBowl").hint(3, "Put the mixer in the bowl").then(dipMixer());
  // The sound's frames, 50 to 102, lie between this press at 49 and the next action at 113, so
  // they have to move along with the press.
  press(49, "blender")
      .unlit()
      .hint(4, "Tap to beat them")
      .then(mixTo(whipped(rgb(0xd99a55)), 0.4F))
      .sound(SOUND_MIXER, 50, 102);
  take(113, "vanilla", "dVanilla").to("mixingBowl").hint(5, "Add a few drops of vanilla").then(drip());
  take(143, "salt", "dSalt").to("mixingBowl").hint(6, "Shake in the salt").then(shake());
  take(175, "b3", "dB3").to("mixingBowl").hint(7, "Pour in the powdered sugar").then(pour({.amount = 1.3F}));
  take(200, "b4", "dB4").to("mixingBowl").hint(8, "Pour in the milk").then(pour({.part = 0.3F}));
  take(226, "blender", "dBlender").to("mixingBowl").hint(9, "Put the mixer in the bowl").then(dipMixer());
  // The beating ends on peanutFrosting, the same food that fills the bowl when Step4 opens, so the
  // two levels join without a change of colour.
  press(228, "blender")
      .unlit()
      .hint(10, "Tap to beat it fluffy")
      .then(mixTo(whipped(peanutFrosting), 0.7F))
      .sound(SOUND_MIXER, 229, 281);
  end(314);
}

}  // namespace peanut
