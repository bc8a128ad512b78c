/*
 * Builds the first level as a script: the constructor runs three private methods that register
 * numbered stops on one rising frame line, from 1 up to the end at 470. The stops are takes,
 * presses and waits, and they carry a hint number, a motion and sometimes a sound span. Things are
 * found by the string names given when they are placed, so a name in a stop must match an earlier
 * placing. The oven is the one thing passed on by reference, from the scene that places it to the
 * scene that wires a control panel to it.
 */
#include "games/ZadezudIzoDireRire/Step1_ZadezudIzoDireRire.h"

#include "games/ZadezudIzoDireRire/Rules.h"
#include "games/ZadezudIzoDireRire/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Greasing.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/Pantry.h"

namespace cakepops {
namespace {

using namespace kitchen;

constexpr Pose ovenSpot{626, 306};
constexpr Pose panelSpot{250, 438};
/// Just above the oven.
constexpr Point countSpot{626, 150};
// Above the mitts at {230, 420} and level with the rack's column at x 420, for the count that runs
// while the pan is on the mitts.
constexpr Point coolingSpot{420, 300};
// Where the bowl ends up after pouring, shrunk to 0.62.
constexpr Pose bowlAside{104, 330, 0.62};

}  // namespace

// The order is fixed: fillThePan() keeps the cloth and bowl that mixTheBatter() places, and it has
// to return before bakeTheCake() starts, because its oven is that call's argument.
Step1_ZadezudIzoDireRire::Step1_ZadezudIzoDireRire() : Level("Step1_ZadezudIzoDireRire", levelRules(100, 21, 15)) {
  mixTheBatter();
  bakeTheCake(fillThePan());
  end(470);
}

// Registers the stops from 19 to 249. Cake mix, jelly, water and oil go in by fixed turns; only
// among the eggs does the player have a choice.
void Step1_ZadezudIzoDireRire::mixTheBatter() {
  scene(1);
  place("cloth", props::cloth(palette::coral), {400, 440});
  place("mixingBowl", props::mixingBowl(palette::sky), {400, 440});
  // The two packets stand larger than the kitchen's, with one short word each, so that their labels read.
  place("strawberryBowl", props::carton("Jelly", powder(rgb(0xf2707f)), palette::coral), {70, 450, 1.15F});
  place("eggBowl", props::eggTray(3, palette::sky), {226, 320});
  place("oil", props::oil(), {364, 318});
  place("cup", props::creamJug(liquid(rgb(0xdff3fb)), palette::sky), {468, 322});
  place("mixer", props::handMixer(palette::coral), HandMixer::lying(586, 338));
  place("cakeMix", props::carton("Cake mix", powder(rgb(0xfff3d6)), palette::butter), {700, 452, 1.3F});

  take(19, "cakeMix", "dCakeMix")
      .to("mixingBowl")
      .hint(1, "Pour in the cake mix")
      .tooltip("fr_whiteCakeMix", "White cake mix", {690, 340})
      .then(pour());
  take(52, "strawberryBowl", "dStrawberryBowl")
      .to("mixingBowl")
      .hint(2, "Add the strawberry jelly")
      .tooltip("fr_strawberryJelly", "Strawberry jelly", {70, 340})
      .then(pour());
  take(83, "cup", "dCup")
      .to("mixingBowl")
      .hint(3, "Pour in the water")
      .tooltip("fr_water", "Water", {468, 240})
      .then(pour());
  take(115, "oil", "dOil")
      .to("mixingBowl")
      .hint(4, "Pour in the oil")
      .tooltip("fr_canolaOil", "Canola oil", {364, 214})
      .then(pour({.part = 0.5F}));
  // These stops, the crack spans below and the mixer's stop at 247 belong together. The first egg
  // stops at 145 and the next at 179, so its crack sounds from 150 to 178; the last egg's ends at
  // 246. Moving one stop means moving the span before it as well.
  const int eggTakes[] = {145, 179, 213};
  // Each crack is heard from the fourth frame after its drop until the frame before the next stop.
  const int crackSounds[][2] = {{150, 178}, {184, 212}, {218, 246}};
  const char* eggHints[] = {"Crack in an egg", "And another egg", "And the last egg"};
  // The bowl holds eggs, and then only the one.
  const char* eggLabels[] = {"fr_eggs", "fr_eggs", "fr_egg"};
  const char* eggNames[] = {"Eggs", "Eggs", "Egg"};
  // One choice serves the three turns, pairing each egg's name with its hit area. Hints and labels
  // therefore follow the turn, not the egg picked: the first turn reads "Crack in an egg" even if
  // the third egg is taken.
  const Choice eggs = Choice::among({{"eggBowl.egg1", "hit1"}, {"eggBowl.egg2", "hit2"}, {"eggBowl.egg3", "hit3"}});
  for (int egg = 0; egg < 3; ++egg) {
    // The last turn also sends the tray away, since its eggs are used up by then. The motion is
    // built per turn because it is moved into the stop below.
    Move cracking = egg == 2 ? crack() + of("eggBowl", leave()) : crack();
    // The bowl of eggs glows, whichever egg is taken from it.
    take(eggTakes[egg], eggs, "dEgg")
        .glowOn([](Thing& egg) { return std::vector<Node*>{egg.holder()}; })
        .to("mixingBowl")
        .hint(5 + egg, eggHints[egg])
        .tooltip(eggLabels[egg], eggNames[egg], {226, 256})
        .then(std::move(cracking))
        .sound(SOUND_BREAKINGSOUND, crackSounds[egg][0], crackSounds[egg][1]);
  }
  take(247, "mixer", "dMixer")
      .to("mixingBowl")
      .hint(8, "Put the mixer in the bowl")
      .tooltip("fr_blender", "Blender", {586, 262})
      .then(dipMixer());
  // The tap falls on the bowl, but the motion is run on the mixer put there at 247. Its sound
  // starts one frame after this stop and ends at 298, before the next scene at 310.
  press(249, "mixingBowl")
      .unlit()
      .hint(9, "Tap to mix")
      .then(with("mixer", mixTo(batter(strawberryBatter), 0.75F)))
      .sound(SOUND_MIXER, 250, 298);
}

// Registers the stops from 312 to 373 and returns the oven placed here, which bakeTheCake() needs
// to build its panel.
Oven& Step1_ZadezudIzoDireRire::fillThePan() {
  scene(310);
  keep("cloth", Pose{250, 432});
  keep("mixingBowl", Pose{250, 432});
  // Gives the mixing bowl the name "batter", under which the stop at 345 takes it. Without this
  // line that name would stand for nothing placed in this level.
  call(310, "batter", "mixingBowl");
  Oven& oven = place("oven", props::oven(palette::coral), ovenSpot);
  place("spray", props::sprayCan(rgb(0xf7a8c0)), {84, 436});
  place("pan", props::cakePan(), {476, 440});
  wait(312, "oven").hint(11, "The oven heats up").counting({.period = 1000, .from = 2, .to = 0}).then(pause(1));
  press(314, "spray")
      .hint(12, "Shake the cooking spray")
      .tooltip("fr_cookingSpray", "Cooking spray", {84, 326})
      .then(nudge());
  // Four puffs, each heard while it sprays.
  take(315, "spray", "dSpray")
      .to("pan")
      .hint(13, "Spray the pan")
      .then(sprayOil(4) >> goHome())
      .sound(SOUND_SPRAY, 318, 322)
      .sound(SOUND_SPRAY, 323, 327)
      .sound(SOUND_SPRAY, 328, 332)
      .sound(SOUND_SPRAY, 333, 336);
  // The bowl is not carried home after pouring but set down, smaller, at bowlAside.
  take(345, "batter", "dBatter")
      .to("pan")
      .hint(14, "Pour the batter in the pan")
      .tooltip("fr_cakeBatter", "Cake batter", {250, 318})
      .then(pour({.upTo = 0.85F, .afterwards = setDownAt(bowlAside)}));
  press(370, "oven.outLine").hint(15, "Open the oven").then(openDoor());
  take(371, "pan", "dPan")
      .to("oven")
      .hint(16, "Put the pan in the oven")
      .tooltip("fr_cake", "Cake pan", {476, 350})
      .then(putIn());
  // The door is opened at 370, the pan goes in at 371 and the door closes here; the same three
  // steps return in reverse purpose at 405 to 408.
  press(373, "oven.outLine").hint(17, "Close the oven").then(closeDoor());
  return oven;
}

// Covers two scenes: baking from 380, then cooling and turning out from 400. The reference must be
// to the oven placed under the name "oven", as the stops address it by that name while the panel
// is built from the reference.
void Step1_ZadezudIzoDireRire::bakeTheCake(Oven& oven) {
  scene(380, 6);
  keep("oven");
  place("ovenBtn", props::panelOf(oven), panelSpot);
  // The temperature is keyed digit by digit, three and then zero, to make 30. The second press has
  // no hint of its own.
  press(386, "ovenBtn.three").hint(18, "Set the oven to 30").then(keyIn());
  press(387, "ovenBtn.zero").then(keyIn());
  press(388, "ovenBtn.onBtn").hint(19, "Switch the oven on").then(switchOn());
  wait(389, "oven")
      .hint(20, "Wait while it bakes")
      .counting({.period = 100, .from = 30, .to = 0, .shown = {.at = countSpot}})
      .then(bake());
  press(390, "ovenBtn.offBtn").hint(21, "Switch the oven off").then(switchOff());

  scene(400, 5);
  keep("oven");
  place("mitts", props::ovenMitts(), {230, 420});
  place("wireRack", props::wireRack(), {420, 410});
  place("plate", props::plate(), Pose{150, 440, 0.7});
  press(405, "oven.outLine").hint(22, "Open the oven").then(openDoor());
  take(406, "pan", "dPan")
      .to("mitts")
      .hint(23, "Take the cake out")
      .tooltip("fr_cake2", "Strawberry cake", {626, 196})
      .then(putOn());
  press(408, "oven.outLine").hint(24, "Close the oven").then(closeDoor());
  wait(410, "mitts")
      .hint(25, "Let it cool")
      .counting({.period = 300, .from = 10, .shown = {.at = coolingSpot, .lead = "Cool for ", .unit = " minutes"}})
      .then(steam());
  // The steps are chained in order: the pan lands on the rack, the cake is turned out, and the pan
  // is lifted off. The stop at 440 takes "wireRack.cake", so the cake has to belong to the rack by
  // then.
  take(420, "pan", "dPan")
      .to("wireRack")
      .hint(26, "Put it on the rack")
      .tooltip("fr_cake3", "Strawberry cake", {230, 330})
      .then(putOn() >> with("pan", onto("wireRack", turnOut())) >> onto("wireRack", liftThePan()));
  wait(436, "wireRack")
      .hint(27, "Let it cool on the rack")
      .counting({.period = 200, .from = 5, .to = -1})
      .then(steam());
  take(440, "wireRack.cake", "dCake")
      .to("plate")
      .hint(28, "Put the cake on the plate")
      .tooltip("fr_cake4", "Strawberry cake", {420, 330})
      .then(putOn());
}

}  // namespace cakepops
