#include "games/RedVelvetCupcake/Step3_RedVelvetCupcake.h"

#include "games/RedVelvetCupcake/Pantry.h"
#include "games/RedVelvetCupcake/Rules.h"
#include "games/RedVelvetCupcake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Piping.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Spoons.h"

namespace redvelvet {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{400, 440};

/// Here a press on what is to be pressed takes the item's name away at once.
LevelRules frostingRules() {
  LevelRules rules = levelRules(75);
  rules.tooltips.hidesWhenAPressActs = true;
  return rules;
}

}  // namespace

Step3_RedVelvetCupcake::Step3_RedVelvetCupcake() : Level("Step3_RedVelvetCupcake", frostingRules()) {
  place("cloth", props::cloth(palette::lilac), bowlSpot);
  place("frosting", props::mixingBowl(palette::lilac), bowlSpot);
  place("butter", props::butter(), {640, 330});
  place("cream", props::creamCheese(), {660, 440});
  place("vanilla", props::vanilla(), {300, 318});
  place("sugar", props::powderedSugar(), {150, 440});
  place("blender", props::handMixer(), HandMixer::lying(120, 300));

  label(11, "butter");
  take(11, "butter.butter", "Dbutter")
      .to("frosting")
      .hint(1, "Add the butter")
      .tooltip("butter", "Butter", {640, 280})
      .then(plopIn());
  label(13, "cream1");
  press(13, "cream").hint(2, "Unwrap the cream cheese").tooltip("cream1", "Cream cheese", {660, 380}).then(unwrap());
  label(14, "cream2");
  take(14, "cream.cheese", "Dcream")
      .to("frosting")
      .hint(3, "Put it in the bowl")
      .tooltip("cream2", "Cream cheese", {660, 380})
      // Its empty foil is cleared away.
      .then(plopIn() >> with("cream", leave()));
  label(38, "");
  take(38, "blender", "Dblender").to("frosting").hint(4, "Put the mixer in the bowl").then(dipMixer());
  // Each blend's sound ends with it, when the button is let go or the blend is done.
  hold(40, "blender.switch")
      .lit()
      .hint(4, "Hold the switch to mix")
      .through(77)
      .sounding(SOUND_MIX1)
      .then(blendTo(whipped(rgb(0xfff4d6)), 0.5F));
  // The mixer goes back to its place, so that "Mix it again" asks for what is not done yet.
  show(78, of("blender", goHome()));
  label(89, "vanilla");
  press(89, "vanilla").hint(5, "Open the vanilla").tooltip("vanilla", "Vanilla", {300, 215}).then(uncap());
  take(90, "vanilla", "Dvanilla")
      .to("frosting")
      .hint(6, "Add a few drops of vanilla")
      .tooltip("vanilla", "Vanilla", {300, 215})
      .then(drip());
  label(119, "sugar");
  take(119, "sugar", "Dsugar")
      .to("frosting")
      .hint(7, "Pour in the powdered sugar")
      .tooltip("sugar", "Powdered sugar", {150, 350})
      .then(pour());
  label(150, "");
  take(150, "blender", "Dblender").to("frosting").hint(8, "Mix it again").then(dipMixer());
  hold(152, "blender.switch").lit().through(190).sounding(SOUND_MIX1).then(blendTo(creamCheeseFrosting, 0.75F));

  // The frosting is spooned into the piping bag.
  scene(200, 12);
  keep("cloth");
  keep("frosting");
  keep("blender", HandMixer::lying(60, 330));
  place("cone", props::bagGlass(), {640, 452}).hold("bag", props::pipingBag());
  place("wspoon", props::woodenSpoon(), {168, 402});
  label(218, "");
  press(218, "cone.bag").hint(9, "Open the piping bag").then(openBag());
  label(219, "frosting");
  take(219, "wspoon", "Dwoodenspoon")
      .turned(-55)
      .to("frosting")
      .lit()
      .hint(10, "Scoop up the frosting")
      .tooltip("frosting", "Frosting", {400, 300})
      .then(dipSpoon() >> scoop());
  label(221, "");
  press(231, "cone.bag")
      .holding("wspoon", "Dwoodenspoon", {640, 300})
      .onlyByPressing()
      .turned(-20)
      .unlit()
      .hint(10, "Spoon it into the bag")
      .then(pour({.upTo = 0.85F, .afterwards = goHome()}));
  hidePointer({221, 245});
  // Each time the spoon is put away, the frosting's name goes.
  for (const int frame : {221, 232}) script(frame, [this] { tooltips().hide(); });
  press(245, "cone.bag").twists().hint(10, "Twist the bag shut").then(tieBag());
  end(261);
}

}  // namespace redvelvet
