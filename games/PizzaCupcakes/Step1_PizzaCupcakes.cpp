/*
 * Scripts the mixing of the batter as three scenes on one rising line of frames. In each, things
 * are carried to the same bowl, then the mixer is put in and tapped, which turns the contents into
 * the next mixture. The bowl is kept from scene to scene, so each blend builds on the one before.
 */
#include "games/PizzaCupcakes/Step1_PizzaCupcakes.h"

#include "games/PizzaCupcakes/Pantry.h"
#include "games/PizzaCupcakes/Rules.h"
#include "games/PizzaCupcakes/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace pizza {

using namespace kitchen;

namespace {

// Shared by the cloth and the bowl, so that they move together.
constexpr Pose bowlSpot{400, 444};

}  // namespace

// Gives 80 seconds, or 2480 ticks, an end delay of 21 and a bonus factor of 10.
Step1_PizzaCupcakes::Step1_PizzaCupcakes() : Level("Step1_PizzaCupcakes", levelRules(80, 21, 10)) {
  scene(1);
  place("cloth", props::cloth(palette::coral), bowlSpot);
  place("bowl", props::mixingBowl(palette::butter), bowlSpot);
  place("flour", props::flour(), {96, 440});
  place("sugar", props::sugar(), {206, 318});
  place("salt", props::salt(), {330, 316});
  place("bakingPowder", props::carton("Baking\npowder", powder(palette::white)), {470, 318});
  place("blender", props::handMixer(palette::coral), HandMixer::lying(600, 336));
  // Stands ready from the start, though its egg is not asked for until the second scene.
  place("eggBowl", props::eggs(1, palette::mint), {706, 446});

  // Nothing that has glowed loses its glow, but it goes soft once used, so that the next thing stands out.
  take(12, "flour", "dFlour").staysLit().to("bowl").hint(1, "Pour in the flour").then(pour());
  take(40, "sugar", "dSugar").staysLit().to("bowl").hint(2, "Add the sugar").then(pour());
  take(68, "salt", "dSalt").staysLit().to("bowl").hint(3, "Shake in the salt").then(shake());
  take(96, "bakingPowder", "dBakingPowder").staysLit().to("bowl").hint(4, "Add the baking powder").then(pour());
  take(124, "blender", "dBlender").staysLit().to("bowl").hint(5, "Put the mixer in the bowl").then(dipMixer());
  // The mixer's sound starts one frame after the tap and stops at 176, before the scene at 180.
  // Shift its span along with the frames around it.
  press(126, "blender")
      .unlit()
      .hint(6, "Tap to blend")
      .then(mixTo(powder(rgb(0xfff6e4)), 0.5F))
      .sound(SOUND_MIXER, 127, 176);

  scene(180, 10);
  keep("cloth");
  keep("bowl");
  // Moves over to the left, which frees the right side for the milk.
  keep("eggBowl", Pose{96, 446});
  // The mixer was last put in the bowl; this pose lays it back where it began.
  keep("blender", HandMixer::lying(600, 336));
  place("oil", props::oil(), {230, 318});
  place("milk", props::milkBottle("Milk"), {706, 440});
  // The dotted name picks the egg out of its bowl, so the bowl itself stays put.
  take(192, "eggBowl.egg", "dEgg")
      .staysLit()
      .to("bowl")
      .hint(7, "Crack in the egg")
      .then(crack())
      .sound(SOUND_BREAKINGSOUND, 199, 222);
  // Only half of the oil in the bottle is poured.
  take(222, "oil", "dOil").staysLit().to("bowl").hint(8, "Pour in the oil").then(pour({.part = 0.5F}));
  take(250, "milk", "dMilk").staysLit().to("bowl").hint(9, "Pour in the milk").then(pour());
  take(278, "blender", "dBlender").staysLit().to("bowl").hint(10, "Put the mixer in the bowl").then(dipMixer());
  press(280, "blender")
      .unlit()
      .hint(11, "Tap to blend")
      .then(mixTo(batter(rgb(0xf8e2a8)), 0.65F))
      .sound(SOUND_MIXER, 281, 332);

  scene(336, 10);
  keep("cloth");
  keep("bowl");
  keep("blender", HandMixer::lying(600, 336));
  place("b1", pepperoniBowl(), {130, 446});
  place("b2", cheeseBowl(), {700, 446});
  // Both little bowls leave once they are poured out.
  take(348, "b1", "dB1").staysLit().to("bowl").hint(12, "Add the pepperoni").then(pour({.afterwards = leave()}));
  take(376, "b2", "dB2").staysLit().to("bowl").hint(13, "Add the cheese").then(pour({.afterwards = leave()}));
  take(404, "blender", "dBlender").staysLit().to("bowl").hint(10, "Put the mixer in the bowl").then(dipMixer());
  // The second level starts with a bowl of this same mixture at 0.75, so a change here belongs
  // there too.
  press(406, "blender").unlit().hint(15, "Tap to blend").then(mixTo(pizzaBatter, 0.75F)).sound(SOUND_MIXER, 407, 459);
  end(462);
}

}  // namespace pizza
