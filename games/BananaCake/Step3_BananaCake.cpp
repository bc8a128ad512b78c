/*
 * Makes the frosting in a single scene: cream cheese, vanilla and sugar go into one bowl, and the
 * mixer beats them. The constructor sets out the whole timeline, and the packet and the bottle are
 * each opened by a press before anything is taken from them or poured.
 */
#include "games/BananaCake/Step3_BananaCake.h"

#include "games/BananaCake/Rules.h"
#include "games/BananaCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace banana {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{400, 440};

}  // namespace

Step3_BananaCake::Step3_BananaCake() : Level("Step3_BananaCake", levelRules(50)) {
  place("cloth", props::cloth(palette::lilac), bowlSpot);
  place("bowl", props::mixingBowl(palette::lilac), bowlSpot);
  place("cheese", props::creamCheese(), {657, 430});
  place("vanilla", props::vanilla(), {296, 318});
  place("sugar", props::powderedSugar(), {150, 440});
  place("blender", props::handMixer(), HandMixer::lying(600, 330));

  press(10, "cheese").hint(1, "Unwrap the cream cheese").tooltip("cheese", "Cream cheese", {657, 372}).then(unwrap());
  // Takes the cheese out of its opened wrapping, which leaves while the cheese drops into the
  // bowl.
  take(11, "cheese.cheese", "Dcream")
      .to("bowl")
      .hint(2, "Put it in the bowl")
      .tooltip("cheese", "Cream cheese", {657, 372})
      .then(plopIn() + of("cheese", leave()));
  press(38, "vanilla").hint(3, "Open the vanilla").tooltip("vanilla", "Vanilla", {296, 215}).then(uncap());
  take(39, "vanilla", "Dvanilla")
      .to("bowl")
      .hint(4, "Add a few drops of vanilla")
      .tooltip("vanilla", "Vanilla", {296, 215})
      .then(drip());
  take(68, "sugar", "Dsugar")
      .to("bowl")
      .hint(5, "Pour in the powdered sugar")
      .tooltip("sugar", "Powdered sugar", {150, 347})
      .then(pour());
  // The mixer has to stand in the bowl before the press at 97 starts it.
  take(95, "blender", "Dblender").to("bowl").hint(6, "Beat it with the mixer").then(dipMixer());
  // The mixer is left running to the end, the sound stopping first.
  press(97, "blender").then(mixRunningTo(whipped(rgb(0xfff1bd)), 0.8F)).sound(SOUND_MIX1, 98, 137);
  // Sixteen frames after the mixer's sound stops at 137, which leaves time to see the frosting.
  end(153);
}

}  // namespace banana
