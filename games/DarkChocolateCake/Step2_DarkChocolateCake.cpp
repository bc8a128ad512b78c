/*
 * Describes the batter level in one constructor: a round of picking, then two scenes at the same
 * mixing bowl, each closed by a tap on the mixer. The calls set up steps by frame number, and the
 * player works through them later. The bowl carries the batter from the first scene into the
 * second, so the steps stand in the order of the recipe.
 */
#include "games/DarkChocolateCake/Step2_DarkChocolateCake.h"

#include "games/DarkChocolateCake/Cupboards.h"
#include "games/DarkChocolateCake/Food.h"
#include "games/DarkChocolateCake/Hud.h"
#include "games/DarkChocolateCake/Rules.h"
#include "games/DarkChocolateCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace darkchocolate {

using namespace kitchen;

Step2_DarkChocolateCake::Step2_DarkChocolateCake() : Level("Step2_DarkChocolateCake", levelRules(140, 10)) {
  // With a single round of picking, the first cooking scene already starts at 14, and the points
  // show from that same frame.
  showPointsFrom(*this, 14);
  const Cupboard ingredients{.shelves = {"egg", "sugar", "salt", "vanilla", "spray", "flour", "butter", "dough",
                                         "powderedsugar", "milk", "bakingpowder", "cocoa"},
                             .order = {"sugar", "salt", "dough", "egg", "vanilla", "butter", "milk", "powderedsugar",
                                       "spray", "flour", "bakingpowder", "cocoa"},
                             .paint = rgb(0xffbe8f)};
  // The spray and the powdered sugar are asked for, and the batter never uses them.
  fetch(*this, 1, "pick2", "screen1", ingredients,
        counterPlaces({"spray", "vanilla", "salt", "sugar", "flour", "milk", "powderedsugar", "bakingpowder", "cocoa",
                       "butter", "egg"}),
        11);
  wait(2, "screen1").counting({.period = twoSeconds, .from = 1, .to = -1});

  scene(14);
  place("cloth", props::cloth(palette::mint), {400, 440});
  place("mixingBowl", props::mixingBowl(palette::sky), {400, 440});
  place("b1", props::eggs(3), {110, 452});
  place("b2", props::butter(), {240, 444});
  place("b3", props::sugar(), {596, 430});
  place("vanilla", props::vanilla(), {700, 452});
  place("blender", props::handMixer(palette::coral), HandMixer::lying(60, 336));

  // One index reads all three lists. The eggs are 49 frames apart, and each cracking sound runs
  // from 8 to 48 frames after its take: the first egg is taken at 26 and heard from 34 to 74.
  const int eggTakes[] = {26, 75, 124};
  const int crackSounds[][2] = {{34, 74}, {83, 123}, {132, 172}};
  const char* eggHints[] = {"Crack an egg into the bowl", "And another egg", "And the third egg"};
  // The third crack also sends b1 away. If it left sooner, the next take of b1.egg would have
  // nothing to find.
  for (int egg = 0; egg < 3; ++egg) {
    take(eggTakes[egg], "b1.egg", "dEgg")
        .to("mixingBowl")
        .hint(1 + egg, eggHints[egg])
        .then(egg == 2 ? crack() + of("b1", leave()) : crack())
        .sound(SOUND_BREAK, crackSounds[egg][0], crackSounds[egg][1]);
  }
  take(173, "b2.butter", "dButter").to("mixingBowl").hint(4, "Add the butter").then(plopIn());
  take(175, "b3", "dB3").to("mixingBowl").hint(5, "Pour in the sugar").then(pour());
  take(213, "vanilla", "dVanilla").to("mixingBowl").hint(6, "Add a few drops of vanilla").then(drip());
  take(257, "blender", "dBlender").to("mixingBowl").hint(7, "Put the mixer in the bowl").then(dipMixer());
  press(259, "blender")
      .unlit()
      .hint(8, "Tap to mix")
      .then(mixTo(batter(milkyBatter), 0.45F))
      .sound(SOUND_MIXER, 260, 331);

  scene(340);
  // The bowl has to be kept, since the batter mixed so far is in it. The mixer is given its first
  // pose again, because the last step left it in the bowl.
  keep("cloth");
  keep("mixingBowl");
  keep("blender", HandMixer::lying(60, 336));
  place("flour", props::flour(), {104, 456});
  place("salt", props::salt(), {580, 400});
  place("b4", props::jar("Baking\npowder", powder(palette::white), palette::sky), {700, 400});
  place("b5", props::cocoa(), {234, 456});
  place("milk", props::milkBottle("Milk"), {636, 458});
  take(372, "flour", "dFlour").to("mixingBowl").hint(9, "Add the flour").then(pour());
  take(410, "salt", "dSalt").to("mixingBowl").hint(10, "Shake in a little salt").then(shake());
  take(461, "b4", "dB4").to("mixingBowl").hint(11, "Add the baking powder").then(pour());
  take(492, "b5", "dB5").to("mixingBowl").hint(12, "Add the cocoa powder").then(pour());
  take(529, "milk", "dMilk").to("mixingBowl").hint(13, "Pour in the milk").then(pour());
  take(573, "blender", "dBlender").to("mixingBowl").hint(14, "Put the mixer back in").then(dipMixer());
  // The sound ends at 647, well before the level does at 710.
  press(575, "blender")
      .unlit()
      .hint(15, "Tap to mix the batter")
      .then(mixTo(batter(chocolateBatter), 0.7F))
      .sound(SOUND_MIXER, 576, 647);
  end(710);
}

}  // namespace darkchocolate
