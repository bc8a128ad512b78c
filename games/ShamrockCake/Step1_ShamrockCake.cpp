/*
 * Scripts the cheesecake level: the oven is heated, the batter mixed, and the cake baked, cooled,
 * chilled and turned out. Three methods write the steps on rising frame numbers, one after
 * another, and the things they place are shared by name. A scene shows what it places or keeps,
 * and something left out of one scene can return in a later one, as the oven does after the
 * mixing. Things put into others travel with them, so the cake is reached through the pan, the
 * rack and at last the plate.
 */
#include "games/ShamrockCake/Step1_ShamrockCake.h"

#include "games/ShamrockCake/Fridge.h"
#include "games/ShamrockCake/Preheating.h"
#include "games/ShamrockCake/Rules.h"
#include "games/ShamrockCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Appliance.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace shamrock {

using namespace kitchen;

// The order matters: the last part keeps the oven, its panel and the mitts from the first, and the
// cloth and the bowl from the second.
Step1_ShamrockCake::Step1_ShamrockCake() : Level("Step1_ShamrockCake", levelRules(120, 21, false)) {
  setTheOven();
  mixTheBatter();
  bakeAndChill();
  end(427);
}

void Step1_ShamrockCake::setTheOven() { preheatTheOven(*this); }

// Starts at frame 12 and hint 3, since preheating uses the frames up to 11 and hints 1 and 2.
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
  // The cheese is a part inside its wrapper, so the foil has to be opened by the step before.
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
  // Both eggs are taken by the same path, one step after the other. The sound starts 2 frames
  // after the take and stops 14 after it: 80 and 92 here, 95 and 107 for the second egg.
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
  // Mixing is a separate press once the mixer is in the bowl. The sound loops, so it is stopped at
  // 222, the last frame before the next scene.
  press(176, "blender")
      .unlit()
      .hint(13, "Tap to mix")
      .then(mixTo(batter(rgb(0xfbe3a2)), 0.75F))
      .sound(SOUND_MIXER, 177, 222);
}

void Step1_ShamrockCake::bakeAndChill() {
  scene(223);
  keep("cloth", Pose{420, 432});
  keep("mixingBowl", Pose{420, 432});
  // Gives the bowl a second name, by which the next take picks it up. The first name goes on
  // working, and the following scene keeps the bowl by it.
  call(223, "b3", "mixingBowl");
  // In the roasting pan it goes by its own name.
  call(223, "cakePan", place("pann", props::cakePan(CakeLayer::Texture::smooth), {182, 398}));
  keep("mitts", Pose{670, 400, 1.2});
  // The emptied bowl is set down out of the way, which leaves room for the oven scene.
  take(237, "b3", "dB3")
      .to("cakePan")
      .hint(14, "Pour the batter into the pan")
      .tooltip("fr_batter", "Batter", {400.8, 318.65})
      .then(pour({.upTo = 0.9, .afterwards = setDownAt(bowlAside)}));

  scene(262, 10);
  keep("mixingBowl");
  place("timer", props::kitchenTimer(), timerSpot);
  keep("cakePan");
  // The oven was last seen in the first scene. It is kept, not placed anew, so that it is still
  // the one that was switched on.
  keep("ovenDoor", ovenSpot);
  keep("mitts", Pose{716, 440, 0.85});
  place("water", props::kettle(), {.x = 284, .y = 326, .scale = 0.95, .mirrored = true});
  place("rPan", props::roastingPan(), {496, 412, 0.85});
  take(269, "cakePan", "dCakePan")
      .to("rPan")
      .hint(15, "Stand it in the roasting pan")
      .tooltip("fr_cakePan", "Cake pan", {182.45, 323.65})
      .then(putIn());
  // The pan of batter is already standing in the roasting pan, so the water goes around it. The
  // steam follows a pause of 12, while the pour is given 20 ticks.
  take(271, "water", "dWater")
      .to("rPan")
      .hint(16, "Pour hot water around it")
      .tooltip("fr_hotWater", "Hot water", {284.4, 219.6})
      .then(pour({.upTo = 0.85, .spot = {-1.02, 0}, .ticks = 20}) + (pause(12) >> steam()));
  press(292, "ovenDoor.outLine").hint(17, "Open the oven").then(openDoor());
  take(293, "rPan", "dRpan")
      .to("ovenDoor")
      .hint(18, "Put the pan in the oven")
      .tooltip("fr_roastingPan", "Roasting pan", {485.85, 331})
      .then(putIn());
  press(303, "ovenDoor.outLine").hint(19, "Close the oven").then(closeDoor());
  // The count starts from 45, the recipe's minutes of baking, and the kitchen timer runs down
  // along with it. The door was closed in the step before.
  wait(304, "ovenDoor")
      .hint(20, "Wait while it bakes")
      .counting({.period = 50, .from = 45, .shown = {.at = countSpot}})
      .restingOn(313)
      .then(bake() + onto("timer", runDown()));

  scene(314, 10);
  keep("ovenDoor");
  // The panel comes back for this one step, in which the oven is switched off before it is opened.
  keep("ovenButton", panelSpot);
  keep("mitts", mittsSpot);
  press(320, "ovenButton.offBtn").hint(21, "Switch the oven off").then(switchOff());

  scene(322, 10);
  keep("ovenDoor");
  keep("timer", timerSpot);
  // The fridge stands at the front of the worktop, tall, as a fridge, rather than as a box at its back.
  place("fridge", tallFridge(), {150, 444});
  place("wireRack", props::wireRack(), {346, 424, 0.72});
  // The roasting pan has been inside the oven since frame 293, so it comes with the oven and is
  // not kept by itself. The press below uses this second name.
  call(322, "asd", "rPan");
  press(326, "ovenDoor.outLine").hint(22, "Open the oven").then(openDoor());
  press(327, "asd").hint(23, "Take the pan out").then(setDownAt({578, 420, 0.85}));
  press(338, "ovenDoor.outLine").hint(24, "Close the oven").then(closeDoor());
  // The cake pan is still held by the roasting pan, so its path starts there and uses the name it
  // was placed under.
  take(339, "rPan.pann", "dCakePan")
      .to("wireRack")
      .hint(25, "Put the cake on the rack")
      .tooltip("fr_cheeseCake", "Cheesecake", {521.85, 332})
      .then(putOn());
  wait(341, "wireRack")
      .hint(26, "Let it cool")
      .counting({.period = 400, .from = 3, .to = -1})
      .goesOn(stepOn())
      .then(steam());
  press(342, "fridge.door")
      .hint(27, "Open the fridge")
      .tooltip("fr_fridge", "Fridge", {231.95, 206.8})
      .then(openDoor());
  // The fridge closes as part of this step, once the rack is in, so the chilling needs no press of
  // its own to shut the door.
  take(343, "wireRack", "dWireRack")
      .to("fridge")
      .hint(28, "Put the cake in the fridge")
      .tooltip("fr_cheeseCake2", "Cheesecake", {346, 306.95})
      .then(putIn() >> closeDoor());
  wait(352, "fridge")
      .hint(29, "Chill it for 4 hours")
      .counting({.period = 800, .from = 4, .shown = {.at = countSpot, .unit = " hours"}})
      .then(chill() + onto("timer", runDown()));

  scene(353, 10);
  keep("fridge");
  place("plate", props::plate(), {630, 376, 1.05});
  place("knife", props::knife(), {420, 452});
  press(362, "fridge.door").hint(30, "Open the fridge").then(openDoor());
  // The rack is what moves here, so the door's closing has to be sent to the fridge by name.
  press(363, "wireRack")
      .hint(31, "Take the cake out")
      .tooltip("fr_cheeseCake3", "Cheesecake", {108.55, 176.7})
      .then(setDownAt({346, 366}) >> onto("fridge", closeDoor()));
  take(373, "knife", "dKnife")
      .to("wireRack")
      .hint(32, "Run the knife around it")
      .tooltip("fr_knife", "Knife", {400.4, 430.3})
      .then(loosen() >> leave());
  // Nothing is asked of the player here. When the clip has played its frames 2 to 16, the script
  // jumps to the label on frame 384, so that name must stay the same in both places.
  wait(375, "wireRack").awaiting("Mc_Roundwirerackcopy3_209", {2, 16}, playFrom("mAni3"));

  label(384, "mAni3");
  scene(384, 10);
  keep("wireRack", Pose{264, 386, 1.1});
  keep("plate", Pose{560, 386, 1.1});
  keep("cloth", Pose{560, 416, 1.35});
  keep("timer", Pose{730, 310});
  keep("mitts", Pose{86, 436, 0.85});
  // The cake passes from the rack to the plate, and from here on it is found as "plate.cake".
  take(395, "wireRack", "dWireRack2")
      .to("plate")
      .hint(33, "Turn it over onto the plate")
      .tooltip("fr_cheeseCake4", "Cheesecake", {284.1, 280.4})
      .then(turnOut());

  scene(412, 8);
  keep("cloth", Pose{404, 420, 1.6});
  keep("plate", Pose{404, 388, 1.3});
  keep("timer");
  keep("mitts");
  // The pan still covers the cake after the turning, so lifting it off is the last step before the
  // level ends at 427.
  press(416, "plate.cake")
      .hint(34, "Lift the pan off")
      .tooltip("fr_cheeseCake5", "Cheesecake", {404, 290.85})
      .then(liftThePan());
}

}  // namespace shamrock
