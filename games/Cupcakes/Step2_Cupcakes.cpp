/*
 * Builds the batter level in three scenes that share one bowl: the dry things are whisked, butter,
 * milk and vanilla are beaten in, and two eggs finish the batter. The constructor declares
 * everything by rising frame number, and later scenes carry props over with keep(). The sounds
 * have frame ranges of their own that end before the next action, so an action moved to another
 * frame needs its sound moved too.
 */
#include "games/Cupcakes/Step2_Cupcakes.h"

#include "games/Cupcakes/Pantry.h"
#include "games/Cupcakes/Rules.h"
#include "games/Cupcakes/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Spoons.h"

namespace cupcakes {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{400, 446};
// What the bowl's contents turn into after the first and second mixing; the third ends on
// cupcakeBatter from the pantry.
constexpr Food dryMix = powder(rgb(0xfff6e4));
constexpr Food creamyMix = batter(rgb(0xfbeccb));
/// Where the filled teaspoon waits over the bowl until the hand moves.
constexpr Point overTheBowl{415.1, 300};

}  // namespace

Step2_Cupcakes::Step2_Cupcakes() : Level("Step2_Cupcakes", levelRules(85)) {
  // The dry things, whisked.
  place("cloth", props::cloth(palette::butter), bowlSpot);
  place("bowl", props::mixingBowl(palette::coral), bowlSpot);
  place("flour", props::flour(), {415, 292});
  place("sugar", props::sugar(), {205, 300});
  place("bPowder", bakingPowder(), {550, 294});
  place("spoon", props::spoon(), {660, 452, 0.8});
  place("salt", props::salt(), {145, 420});
  place("whisk", props::whisk(), {700, 330, 1, 60});

  take(17, "flour", "Dflour")
      .goesOn(playOn())
      .to("bowl")
      .hint(1, "Pour in the flour")
      .tooltip("flour", "Flour", {415, 155})
      .then(pour());
  take(47, "sugar", "Dsugar")
      .goesOn(playOn())
      .to("bowl")
      .hint(2, "Pour in the sugar")
      .tooltip("sugar", "Sugar", {205, 158})
      .then(pour());
  // The jar has to be opened before the spoon is taken at the next frame, since the spoon dips
  // into it.
  press(78, "bPowder").hint(3, "Open the baking powder").tooltip("backng", "Baking powder", {550, 155}).then(uncap());
  take(79, "spoon", "DteaSpoon")
      .goesOn(playOn())
      .turned(-31.6F)
      .to("bPowder")
      .hint(4, "Take a teaspoonful")
      .then(dipSpoon() >> scoop());
  // The spoon is still in hand from frame 79, so the bowl is pressed with it. Once the powder is
  // poured, the spoon goes home and the jar gets its cap back, which leaves both tidy for the
  // salt.
  press(98, "bowl")
      .holding("spoon", "DteaSpoon", overTheBowl)
      .onlyByPressing()
      .hint(5, "Add it to the bowl")
      .then(pour({.amount = 0.6F, .ticks = 12, .afterwards = goHome() + onto("bPowder", recap())}));
  // The pointer stays hidden from just after the spoon is taken until the salt's turn at 121,
  // while the spoon itself follows the hand.
  hidePointer({81, 121});
  take(121, "salt", "Dsalt")
      .goesOn(playOn())
      .to("bowl")
      .hint(6, "Shake in the salt")
      .tooltip("salt", "Salt", {145, 257})
      .then(shake());
  take(175, "whisk", "Dwhisk")
      .goesOn(playOn())
      .turned(-62.7F)
      .to("bowl")
      .hint(7, "Whisk it all together")
      .then(dipSpoon());
  // The player presses the whisk, but it is the food in the bowl that changes, so onto() turns the
  // stirring to the bowl.
  press(177, "whisk").then(onto("bowl", stirTo(dryMix, 0.5F))).sound(SOUND_MIX, 178, 226);

  // Butter, milk and vanilla, beaten in.
  scene(236, 12);
  keep("cloth");
  // Kept and not placed anew, so that the dry mix is still in it.
  keep("bowl");
  place("butter", props::butter(palette::sky), {200, 292});
  place("milk", props::milkBottle("Milk"), {610, 430});
  place("vanilla", props::vanilla(), {160, 420});
  // Clear of the milk's name, which stands above the milk.
  place("blender", props::handMixer(), HandMixer::lying(626, 300));
  take(266, "butter.butter", "Dbutter")
      .goesOn(playOn())
      .to("bowl")
      .hint(8, "Add the butter")
      .tooltip("butter", "Butter", {200, 155})
      .then(plopIn());
  // The pouring sound starts two frames after the take and stops at 293, well before the vanilla
  // is opened at 313.
  take(268, "milk", "Dmilk")
      .goesOn(playOn())
      .to("bowl")
      .hint(9, "Pour in the milk")
      .tooltip("milk", "Milk", {610, 280})
      .then(pour())
      .sound(SOUND_MILK, 270, 293);
  press(313, "vanilla").hint(10, "Open the vanilla").then(uncap());
  take(314, "vanilla", "Dvanilla")
      .goesOn(playOn())
      .to("bowl")
      .hint(11, "Add the vanilla")
      .tooltip("vanilla", "Vanilla", {160, 250})
      .then(drip());
  take(356, "blender", "Dblender").goesOn(playOn()).to("bowl").hint(12, "Beat it with the mixer").then(dipMixer());
  press(358, "blender").then(mixTo(creamyMix, 0.65F)).sound(SOUND_MIX1, 359, 406);

  // Two eggs, and a last beating.
  scene(410, 10);
  keep("cloth");
  keep("bowl");
  // The mixer lay at 626 in the last scene, where the eggs now stand at 600, so it moves over to
  // the left.
  keep("blender", HandMixer::lying(160, 330));
  place("eggs", props::eggs(), {600, 300});
  // Both eggs come from the one "eggs" prop under the same name. Each crack sounds 8 frames after
  // its take, 422 to 430 and 471 to 479, and lasts 40 frames; the first stops at 470, just before
  // the second egg is due.
  take(422, "eggs.egg", "Degg")
      .goesOn(playOn())
      .to("bowl")
      .hint(13, "Crack in an egg")
      .tooltip("egg", "Eggs", {600, 165})
      .then(crack())
      .sound(SOUND_BEAT, 430, 470);
  take(471, "eggs.egg", "Degg")
      .goesOn(playOn())
      .to("bowl")
      .hint(14, "Crack in the other egg")
      .tooltip("egg", "Eggs", {600, 165})
      .then(crack())
      .sound(SOUND_BEAT, 479, 519);
  take(520, "blender", "Dblender").goesOn(playOn()).to("bowl").hint(15, "Beat the batter smooth").then(dipMixer());
  // The last beating has to end on cupcakeBatter, the pantry's shared batter, for the colour to
  // agree wherever else that food is used.
  press(522, "blender").then(mixTo(cupcakeBatter, 0.75F)).sound(SOUND_MIX1, 523, 573);
  end(606);
  showsTheFirstCardFromTheStart();
}

}  // namespace cupcakes
