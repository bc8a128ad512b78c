/*
 * Describes the first level, in which the batter is mixed, poured, baked and cooled. The
 * constructor runs through both halves once and only sets the steps up; they are played later, in
 * the order of their frame numbers. Things are known by name, and a thing that is kept keeps its
 * name from one scene to the next, so the pan filled in one scene is the same one that is baked,
 * taken out and turned over later on.
 */
#include "games/EasterNestCake/Step1_EasterNestCake.h"

#include "games/EasterNestCake/Rules.h"
#include "games/EasterNestCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/Pantry.h"

namespace easter {
namespace {

using namespace kitchen;

constexpr Pose ovenSpot{626, 306};
constexpr Pose panelSpot{250, 438};
/// Just above the oven.
constexpr Point countSpot{626, 150};
constexpr Point coolingSpot{480, 300};
constexpr Pose bowlAside{104, 330, 0.62};

}  // namespace

// The batter has to be described first: the baking half keeps the cloth and the bowl that it
// placed. The level ends at 482, after the cooling step at 455.
Step1_EasterNestCake::Step1_EasterNestCake()
    : Level("Step1_EasterNestCake", levelRules(120, 20, {40, 30, 20, 10}, {glowYellow, 9, 10, 3}, true)) {
  mixTheBatter();
  bakeTheCake();
  end(482);
}

// The hints count on from 1 to 11 here and from 12 in the baking half, so a step added in between
// shifts the numbers after it.
void Step1_EasterNestCake::mixTheBatter() {
  scene(1);
  place("cloth", props::cloth(palette::lilac), {400, 440});
  place("mixingBowl", props::mixingBowl(palette::butter), {400, 440});
  place("b2", props::carton("Lemon\npudding", powder(rgb(0xfff1a0))), {84, 440});
  place("bowl", props::eggTray(4, palette::sky), {206, 320});
  place("oil", props::oil(), {348, 318});
  place("cup", props::creamJug(liquid(rgb(0xdff3fb)), palette::sky), {468, 322});
  place("blender", props::handMixer(palette::lilac), HandMixer::lying(586, 338));
  place("b1", props::carton("Cake\nmix", powder(rgb(0xfff3d6)), palette::coral), {690, 452});

  take(19, "b1", "dB1")
      .to("mixingBowl")
      .hint(1, "Pour in the cake mix")
      .tooltip("fr_cakeMix", "Cake mix", {690, 340})
      .then(pour());
  take(52, "b2", "dB2")
      .to("mixingBowl")
      .hint(2, "Add the lemon pudding")
      .tooltip("fr_lemonInstantPudding", "Lemon pudding", {84, 328})
      .then(pour());
  const int eggTakes[] = {83, 117, 151, 186};
  // First and last frame of each egg's cracking sound. Each span ends before the next step: the
  // first egg is taken at 83, sounds from 88 to 115, and the second is taken at 117.
  const int crackSounds[][2] = {{88, 115}, {124, 150}, {156, 183}, {191, 218}};
  const char* eggHints[] = {"Crack in an egg", "And another egg", "A third egg", "And the last egg"};
  // Any egg that is still in the tray, one a take.
  const Choice eggs =
      Choice::among({{"bowl.egg1", "hit1"}, {"bowl.egg2", "hit2"}, {"bowl.egg3", "hit3"}, {"bowl.egg4", "hit4"}});
  // One loop makes four steps, with hints 3 + 0 = 3 to 3 + 3 = 6, which is why the water goes on
  // with 7.
  for (int egg = 0; egg < 4; ++egg) {
    // The empty tray goes while the last egg cracks.
    Move cracking = egg == 3 ? crack() + of("bowl", leave()) : crack();
    take(eggTakes[egg], eggs, "dEgg")
        .to("mixingBowl")
        .hint(3 + egg, eggHints[egg])
        .tooltip("fr_eggs", "Eggs", {206, 256})
        .then(std::move(cracking))
        .sound(SOUND_BREAKINGSOUND, crackSounds[egg][0], crackSounds[egg][1]);
  }
  take(219, "cup", "dCup")
      .to("mixingBowl")
      .hint(7, "Pour in the water")
      .tooltip("fr_water", "Water", {468, 240})
      .then(pour());
  // The oil takes two steps, a tap that opens it at 251 and the pouring at 252. The cap has to be
  // off before the bottle can be taken to the bowl.
  press(251, "oil").hint(8, "Open the oil").tooltip("fr_vegOil", "Vegetable oil", {348, 214}).then(uncap());
  take(252, "oil", "dOil")
      .to("mixingBowl")
      .hint(9, "Pour in the oil")
      .tooltip("fr_vegOil", "Vegetable oil", {348, 214})
      .then(pour({.part = 0.5F}));
  take(277, "blender", "dBlender")
      .to("mixingBowl")
      .hint(10, "Put the mixer in the bowl")
      .tooltip("fr_blender", "Hand mixer", {586, 262})
      .then(dipMixer());
  // The mixer already stands in the bowl from the step before, so this is a tap on it and not
  // another drag. The bowl's contents turn to lemon batter as it runs.
  press(279, "blender")
      .unlit()
      .hint(11, "Tap to mix")
      .then(mixTo(batter(lemonBatter), 0.75F))
      .sound(SOUND_MIXER, 280, 315);
}

void Step1_EasterNestCake::bakeTheCake() {
  scene(340);
  keep("cloth", Pose{250, 432});
  keep("mixingBowl", Pose{250, 432});
  // From here on the bowl also answers to `b3`, the name by which the next step takes it as the
  // thing to pour from.
  call(340, "b3", "mixingBowl");
  place("pan1", props::ringPan(), {560, 426});
  // The pan is filled to 0.85 and not to the brim. The bowl then goes to its place at the side,
  // smaller, out of the way of the pan.
  take(363, "b3", "dB3")
      .to("pan1")
      .hint(12, "Pour the batter in the pan")
      .tooltip("fr_batter", "Batter", {250, 318})
      .then(pour({.upTo = 0.85F, .afterwards = setDownAt(bowlAside)}));

  scene(380, 10);
  // The reference is needed further down, where the control panel is made for this very oven. The
  // oven has to stay in the level for as long as its panel does, so the panel's scene keeps it.
  Oven& oven = place("ovenDoor", props::oven(palette::lilac), ovenSpot);
  keep("pan1", Pose{250, 420});
  press(392, "ovenDoor.outLine").hint(13, "Open the oven").then(openDoor());
  take(393, "pan1", "dPan1")
      .to("ovenDoor")
      .hint(14, "Put the pan in the oven")
      .tooltip("fr_bundtPan", "Ring pan", {250, 336})
      .then(putIn());
  press(395, "ovenDoor.outLine").hint(15, "Close the oven").then(closeDoor());

  // Only the oven is kept by name. The pan was put inside it and goes along with it, to be taken
  // out again at 416.
  scene(397, 6);
  keep("ovenDoor");
  place("ovenButton", props::panelOf(oven), panelSpot);
  // The keys are three steps in a fixed order, 3, 5 and 0. Only the first has a hint, which names
  // the whole number.
  press(403, "ovenButton.three").hint(16, "Set the oven to 350").then(keyIn());
  press(404, "ovenButton.five").then(keyIn());
  press(405, "ovenButton.zero").then(keyIn());
  press(406, "ovenButton.onBtn").hint(17, "Switch the oven on").then(switchOn());
  // The number shown counts down from 50 to -1 above the oven. The oven can be switched off only
  // in the step that follows.
  wait(407, "ovenDoor")
      .hint(18, "Wait while it bakes")
      .counting({.period = 100, .from = 50, .to = -1, .shown = {.at = countSpot}})
      .then(bake());
  press(408, "ovenButton.offBtn").hint(19, "Switch the oven off").then(switchOff());

  scene(410, 5);
  keep("ovenDoor");
  place("mitts", props::ovenMitts(), {230, 420});
  press(415, "ovenDoor.outLine").hint(20, "Open the oven").then(openDoor());
  // The same pan as at 393, now with the baked cake in it. It lands on the mitts, which the next
  // scene must therefore keep, or the cake would have nothing to stand on.
  take(416, "pan1", "dPan2")
      .to("mitts")
      .hint(21, "Take the cake out")
      .tooltip("fr_cake", "Cake", {626, 220})
      .then(putOn());
  press(418, "ovenDoor.outLine").hint(22, "Close the oven").then(closeDoor());
  // The rack comes only once the cake is out on the mitts, so that it is not taken for where the cake goes first.
  scene(420, 8);
  keep("ovenDoor");
  keep("mitts");
  place("wireRack", props::wireRack(), {480, 410});
  take(429, "pan1", "dPan2")
      .to("wireRack")
      .hint(23, "Put it on the rack")
      .tooltip("fr_cake2", "Cake", {230, 330})
      .then(putOn());
  // Counts down from 25, the minutes of cooling that the recipe gives.
  wait(455, "wireRack")
      .hint(24, "Let it cool")
      .counting({.period = 150, .from = 25, .shown = {.at = coolingSpot, .lead = "Cool for ", .unit = " minutes"}})
      // Cooled, it comes out of its pan: the ring cake that the next levels ice. It follows the steam at once, so that
      // the pan is off before the level ends.
      .then(steam() >> with("pan1", onto("wireRack", turnOut())) >> onto("wireRack", liftThePan()));
}

}  // namespace easter
