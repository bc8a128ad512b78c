/*
 * Plays the mixing of the batter as a script along numbered frames. The constructor does not run
 * the steps: it sets things out scene by scene and records what the player is to do at a frame,
 * with its hint and the motion that follows. The dry things gather in bowl1, while butter, sugar,
 * eggs and liquids are beaten in bowl2, and the two meet at frame 670. Each step relies on where
 * the one before it left the spoon, bowl or mixer.
 */
#include "games/RedVelvetCupcake/Step1_RedVelvetCupcake.h"

#include "games/RedVelvetCupcake/Pantry.h"
#include "games/RedVelvetCupcake/Rules.h"
#include "games/RedVelvetCupcake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Spoons.h"

namespace redvelvet {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{400, 440};
constexpr Point overTheBowl{447.65F, 228.35F};

}  // namespace

// The level allows 130 seconds. Finished with 64 of them left, it is worth 1500 + 64 * 10 = 2140
// points.
Step1_RedVelvetCupcake::Step1_RedVelvetCupcake() : Level("Step1_RedVelvetCupcake", levelRules(130)) {
  // The dry things go into the small bowl, a spoonful at a time.
  place("cloth", props::cloth(palette::coral), bowlSpot);
  place("bowl1", props::mixingBowl(palette::coral), bowlSpot);
  place("flour", props::flour(), {640, 300});
  place("coca", props::smallBowl(palette::butter, powder(rgb(0x94603f)), 0.7F), {650, 444});
  // The soda stands open from the start; the baking powder is opened when its turn comes.
  place("soda", props::sodaJar(), {110, 440}).layer("cap").visible = false;
  place("baking", powderJar(), {170, 300});
  place("salt", props::salt(), {80, 300});
  place("spoon", props::spoon(), {222, 364});

  take(12, "flour", "Dflour")
      .to("bowl1")
      .hint(1, "Pour in the flour")
      .tooltip("flour", "Flour", {640, 190})
      .then(pour());
  // This label shares its name with the tooltip given at the press of frame 54, not at the take
  // below, so the two names have to change together.
  label(40, "cocoapowder1");
  take(40, "spoon", "Dspoon").to("coca").lit().hint(2, "Take a spoonful of cocoa").then(dipSpoon() >> scoop());
  // The spoon stays in the hand after this pour, because the press at 69 dips it again without a
  // new take. The pour at 82 ends with goHome instead, as the step at 104 picks the spoon up from
  // the counter.
  press(54, "bowl1")
      .holding("spoon", "Dspoon", overTheBowl)
      .onlyByPressing()
      .unlit()
      .hint(3, "Add it to the bowl")
      .tooltip("cocoapowder1", "Cocoa powder", {650, 360})
      .then(pour({.amount = 0.6F, .ticks = 12, .afterwards = backToHand()}));
  label(69, "cocoapowder2");
  press(69, "coca")
      .holding("spoon", "Dspoon", {630.95F, 188.05F})
      .onlyByPressing()
      .hint(4, "Another spoonful of cocoa")
      .tooltip("cocoapowder2", "Cocoa powder", {650, 360})
      .then(dipSpoon() >> scoop());
  press(82, "bowl1")
      .holding("spoon", "Dspoon", overTheBowl)
      .onlyByPressing()
      .unlit()
      .hint(5, "Add it to the bowl")
      .then(pour({.amount = 0.6F, .ticks = 12, .afterwards = goHome()}));
  // The span runs from two frames after the spoon is taken, at 40, to the next step that starts
  // without it in hand. The two later spans are built alike: 104 gives 106 to 139, and 140 gives
  // 142 to 175.
  hidePointer({42, 104});
  label(104, "bakingsoda");
  take(104, "spoon", "Dspoon")
      .to("soda")
      .lit()
      .hint(6, "Take a spoonful of baking soda")
      .tooltip("bakingsoda", "Baking soda", {110, 340})
      .then(dipSpoon() >> scoop());
  press(118, "bowl1")
      .holding("spoon", "Dspoon", overTheBowl)
      .onlyByPressing()
      .unlit()
      .hint(7, "Add it to the bowl")
      .then(pour({.amount = 0.6F, .ticks = 12, .afterwards = goHome()}));
  hidePointer({106, 139});
  label(139, "bakingpowder1");
  press(139, "baking")
      .hint(8, "Open the baking powder")
      .tooltip("bakingpowder1", "Baking powder", {170, 200})
      .then(uncap());
  label(140, "bakingpowder2");
  take(140, "spoon", "Dspoon")
      .to("baking")
      .lit()
      .hint(9, "Take a spoonful of it")
      .tooltip("bakingpowder2", "Baking powder", {170, 200})
      .then(dipSpoon() >> scoop());
  press(155, "bowl1")
      .holding("spoon", "Dspoon", overTheBowl)
      .onlyByPressing()
      .unlit()
      .hint(10, "Add it to the bowl")
      .then(pour({.amount = 0.6F, .ticks = 12, .afterwards = goHome()}));
  hidePointer({142, 175});
  // Each time the spoon is put away, the name of what it held goes.
  for (const int frame : {42, 55, 70, 83, 106, 119, 156}) script(frame, [this] { tooltips().hide(); });
  label(175, "salt");
  take(175, "salt", "Dsalt").to("bowl1").hint(11, "Shake in the salt").tooltip("salt", "Salt", {80, 200}).then(shake());

  scene(200, 12);
  keep("cloth");
  keep("bowl1");
  place("wspoon", props::woodenSpoon(), {640, 396});
  label(213, "");
  take(213, "wspoon", "Dwoodenspoon")
      .turned(-55)
      .to("bowl1")
      .hint(12, "Stir it with the wooden spoon")
      .then(dipSpoon());
  // The rub is set on bowl1, so of() is needed to send the spoon home rather than the bowl.
  rub(215, "bowl1").lasting(36).sounding(SOUND_MIX).then(stirTo(dryMix, 0.6F) >> of("wspoon", goHome()));

  // The butter and the sugar are beaten in the big bowl.
  scene(235, 12);
  place("cloth2", props::cloth(palette::butter), bowlSpot);
  place("bowl2", props::mixingBowl(palette::sky), bowlSpot);
  // The dry mix moves aside to free the middle for bowl2, and is kept through the later scenes
  // because it is poured in at 670.
  keep("bowl1", Pose{660, 444, 0.8});
  place("butter", props::butter(), {210, 318});
  place("sugar", props::sugar(), {140, 440});
  place("blender", props::handMixer(), HandMixer::lying(620, 300));
  label(248, "butter");
  take(248, "butter.butter", "Dbutter")
      .to("bowl2")
      .hint(13, "Add the butter")
      .tooltip("butter", "Butter", {210, 270})
      .then(plopIn());
  label(250, "sugar");
  take(250, "sugar", "Dsugar")
      .to("bowl2")
      .hint(14, "Pour in the sugar")
      .tooltip("sugar", "Sugar", {140, 350})
      .then(pour());
  label(280, "");
  // Mixing takes two steps, here and at 400, 600 and 699: the mixer is set in the bowl, then its
  // switch is held. The batter's level rises with each mixing, from 0.45 through 0.55 and 0.65 to
  // 0.8.
  take(280, "blender", "Dblender").to("bowl2").hint(15, "Put the mixer in the bowl").then(dipMixer());
  // The card stays as the mixer was put in; the switch glows while it waits to be held.
  hold(282, "blender.switch").lit().through(324).sounding(SOUND_MIX1).then(blendTo(batter(rgb(0xfbe7b0)), 0.45F));

  // Two of the six eggs, any two.
  scene(326, 10);
  keep("cloth2");
  keep("bowl2");
  keep("bowl1");
  keep("blender", HandMixer::lying(620, 300));
  place("eggtray", eggTray(), {330, 318});
  // Both egg steps share this choice. For the glow, glowsAsOne climbs from an egg through its
  // holders to the one called "eggtray"; if the tray were renamed in one place only, the egg alone
  // would glow.
  const Choice eggs = Choice::among({{"eggtray.egg1", "hit1"},
                                     {"eggtray.egg2", "hit2"},
                                     {"eggtray.egg3", "hit3"},
                                     {"eggtray.egg4", "hit4"},
                                     {"eggtray.egg5", "hit5"},
                                     {"eggtray.egg6", "hit6"}});
  label(336, "egg1");
  // The cracking sound loops, so it is given a last frame as well as a first: it starts 8 frames
  // into the step and stops at 367, just before the next egg at 368. The second egg keeps the same
  // distances, 376 and 399.
  take(336, eggs, "Degg")
      .glowOn(glowsAsOne("eggtray"))
      .to("bowl2")
      .hint(16, "Crack in an egg")
      .tooltip("egg1", "Eggs", {330, 250})
      .then(crack())
      .sound(SOUND_BREAK, 344, 367);
  label(368, "egg2");
  take(368, eggs, "Degg")
      .glowOn(glowsAsOne("eggtray"))
      .to("bowl2")
      .hint(17, "Crack in another egg")
      .tooltip("egg2", "Eggs", {330, 250})
      .then(crack())
      .sound(SOUND_BREAK, 376, 399);
  label(400, "");
  take(400, "blender", "Dblender").to("bowl2").hint(18, "Mix the eggs in").then(dipMixer());
  hold(402, "blender.switch").lit().through(443).sounding(SOUND_MIX1).then(blendTo(batter(rgb(0xf5dd9a)), 0.55F));

  // The milk, the vinegar, the vanilla and the red colour.
  scene(460, 10);
  keep("cloth2");
  keep("bowl2");
  keep("bowl1");
  // The mixer now lies on the left, since the milk and the vinegar take up the right side where it
  // lay before.
  keep("blender", HandMixer::lying(40, 330));
  place("milk", props::milkBottle("Milk"), {712, 322});
  // A bottle with its name on it, unlike the red colour's dropper, which it would otherwise look like.
  place("vinegar", props::syrupBottle("Vinegar", liquid(rgb(0xf3ead0)), palette::mint), {560, 322});
  place("vanilla", props::vanilla(), {240, 318});
  place("color", props::foodColour(velvetRed), {150, 440});
  label(472, "milk");
  take(472, "milk", "Dmilk")
      .to("bowl2")
      .hint(19, "Pour in the milk")
      .tooltip("milk", "Milk", {712, 200})
      .then(pour())
      .sound(SOUND_WATER, 478, 490);
  label(499, "vinegar");
  press(499, "vinegar").hint(20, "Open the vinegar").tooltip("vinegar", "Vinegar", {560, 200}).then(uncap());
  take(500, "vinegar", "Dvinegar").to("bowl2").hint(21, "Add a little vinegar").then(drip());
  label(533, "vanilla");
  press(533, "vanilla").hint(22, "Open the vanilla").tooltip("vanilla", "Vanilla", {240, 215}).then(uncap());
  take(534, "vanilla", "Dvanilla").to("bowl2").hint(23, "Add a few drops of vanilla").then(drip());
  label(571, "color");
  press(571, "color").hint(24, "Open the red colour").tooltip("color", "Red food colour", {150, 330}).then(uncap());
  take(572, "color", "Dcolor").to("bowl2").hint(25, "Colour the batter red").then(drip(5));
  label(600, "");
  take(600, "blender", "Dblender").to("bowl2").hint(26, "Mix it red").then(dipMixer());
  hold(602, "blender.switch").lit().through(643).sounding(SOUND_MIX1).then(blendTo(batter(rgb(0xd8354a)), 0.65F));

  // The dry mixture last, and a last mixing. The mixer first lies back down, apart from the bowl that it goes into.
  show(670, of("blender", goHome()));
  label(670, "mixture");
  // The emptied bowl is first set down at the pose it has had since the scene at 235, and only
  // then leaves. If that pose changes there, it has to change here too.
  take(670, "bowl1", "Dmixture")
      .to("bowl2")
      .hint(27, "Add the flour mixture")
      .tooltip("mixture", "Flour mixture", {660, 340})
      .then(pour({.afterwards = setDownAt({660, 444, 0.8}) >> leave()}));
  label(699, "");
  take(699, "blender", "Dblender").to("bowl2").hint(28, "Mix it all together").then(dipMixer());
  // This ends on velvetBatter at 0.8, the same food and level with which the next level fills its
  // own bowl.
  hold(701, "blender.switch").lit().through(743).sounding(SOUND_MIX1).then(blendTo(velvetBatter, 0.8F));
  end(761);
}

}  // namespace redvelvet
