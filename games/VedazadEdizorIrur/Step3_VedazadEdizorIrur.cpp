/*
 * Sets up the level in which the frosting is blended, coloured green and filled into a piping bag.
 * The first scene gathers everything in the large bowl; the second tips it into another bowl, adds
 * the colour, blends again and fills the bag. Most actions go through playsOut, so the level
 * stands until the action's clip has ended. The constructor places the things of each scene before
 * the actions that name them.
 */
#include "games/VedazadEdizorIrur/Step3_VedazadEdizorIrur.h"

#include "games/VedazadEdizorIrur/PlaysOut.h"
#include "games/VedazadEdizorIrur/Props.h"
#include "games/VedazadEdizorIrur/Rules.h"
#include "games/VedazadEdizorIrur/Sounds.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Piping.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace pumpkin {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{402, 440};
// The colour after the first blend; the second blend turns the frosting to greenFrosting.
constexpr Colour plainFrosting = rgb(0xfff6e0);

/// The blender is stood in a bowl and switched on; the level stands while it runs, and its loop sounds meanwhile.
void blendIn(Level& level, int frame, const char* bowl, int picture, Food result, float upTo) {
  // The bowl is a parameter because the level blends in two of them. Each call uses two frames and
  // two hints: 70 with 9 gives 70 and 72 with hints 9 and 10, so the next call's hints must start
  // after those.
  level.take(frame, "blender", "dBlender")
      .staysLit()
      .to(bowl)
      .hint(picture, "Put the blender in the bowl")
      .then(dipMixer());
  playsOut(level.press(frame + 2, "blender").unlit().hint(picture + 1, "Tap to blend").soundDuring(SOUND_MIXER),
           "blending", mixTo(result, upTo));
}

}  // namespace

// No glow of this level is taken off: each thing keeps it, softened, once it has been used.
Step3_VedazadEdizorIrur::Step3_VedazadEdizorIrur() : Level("Step3_VedazadEdizorIrur", levelRules(90, 31, 18)) {
  // Everything goes into the large bowl and is blended.
  scene(1);
  place("cloth", props::cloth(rgb(0x9bd48a)), bowlSpot);
  place("lbowl", props::mixingBowl(palette::butter), bowlSpot);
  place("blender", props::handMixer(palette::coral), HandMixer::lying(96, 336));
  place("cream", heavyCream(), {236, 448});
  place("flour", props::flour(), {690, 440});
  place("salt", props::salt(), {436, 300});
  place("sugar", props::powderedSugar(), {580, 448});
  place("cinnamon", spice("Cinnamon", rgb(0xa0522d)), {620, 330});
  place("nutmeg", spice("Nutmeg", rgb(0x8a5a36)), {710, 324});
  place("vanilla", props::vanilla(), {290, 306});

  // No goesOn is given here, unlike in level 2; the first action sits on the very next frame, 6.
  hintBox(5, hintBoxTicks);
  // The additions that share this clip lie nine frames apart, from 6, 15 and 24 up to 51. Opening
  // the vanilla takes frame 60 for itself, so its addition runs from 61 and the blender follows at
  // 70.
  playsOut(take(6, "cream", "dCream").staysLit().to("lbowl").hint(1, "Pour in the cream"), "addition",
           pour({.upTo = 0.25F}));
  playsOut(take(15, "flour", "dFlour").staysLit().to("lbowl").hint(2, "Add the flour"), "addition",
           pour({.amount = 0.5F}));
  playsOut(take(24, "salt", "dSalt").staysLit().to("lbowl").hint(3, "Shake in the salt"), "addition", shake());
  playsOut(take(33, "sugar", "dPsugar").staysLit().to("lbowl").hint(4, "Add the powdered sugar"), "addition",
           pour({.amount = 0.8F}));
  playsOut(take(42, "cinnamon", "dCinnamon").staysLit().to("lbowl").hint(5, "Shake in the cinnamon"), "addition",
           shake());
  playsOut(take(51, "nutmeg", "dNutmeg").staysLit().to("lbowl").hint(6, "Shake in the nutmeg"), "addition", shake());
  press(60, "vanilla").staysLit().hint(7, "Open the vanilla").then(uncap());
  playsOut(take(61, "vanilla", "dVanilla").staysLit().to("lbowl").hint(8, "Add a few drops of vanilla"), "addition",
           drip());
  blendIn(*this, 70, "lbowl", 9, whipped(plainFrosting), 0.5F);

  // Into the second bowl, coloured green, and into the piping bag.
  scene(98);
  // The pose is repeated where the bowl is set down after pouring; change both together, or it
  // will come to rest somewhere else.
  keep("lbowl", Pose{170, 444, 0.85F});
  // The blender lies apart from both bowls, so that it never seems to stand in one.
  keep("blender", HandMixer::lying(250, 318));
  place("cloth2", props::cloth(rgb(0x9bd48a)), {450, 446});
  place("hbowl", props::mixingBowl(palette::mint), {450, 446, 0.9F});
  place("color", greenColour(), {600, 322});
  // The bag is held by its glass, and hold hands back the bag itself. The call gives it the plain
  // name "pastry", which the actions from 127 on use.
  call(98, "pastry", place("glass", props::bagGlass(), {686, 452}).hold("pastry", props::pipingBag()));

  playsOut(take(98, "lbowl", "dMixture").to("hbowl").hint(11, "Pour the frosting into the other bowl"), "addition",
           pour({.afterwards = setDownAt({170, 444, 0.85F})}));
  // The bottle is opened at 107, before its drops are taken to the second bowl at 108.
  press(107, "color").staysLit().hint(12, "Open the green colour").then(uncap());
  playsOut(take(108, "color", "dColor").staysLit().to("hbowl").hint(13, "Add a few drops of green"), "addition",
           drip(4));
  blendIn(*this, 117, "hbowl", 14, whipped(greenFrosting), 0.5F);
  // The bag is opened, filled, twisted shut and pressed once more, in that order, so the frosting
  // goes in while it is open.
  press(127, "pastry").unlit().hint(16, "Open the piping bag").then(openBag());
  playsOut(take(128, "hbowl", "dHbowl").staysLit().to("pastry").hint(17, "Fill the bag with frosting"), "bagFilling",
           pour());
  press(137, "pastry").staysLit().twists().hint(18, "Twist the bag shut").then(tieBag());
  // This last press carries no hint of its own; the bag's closing clip plays out before the level
  // reaches its end at 152.
  playsOut(press(138, "pastry").staysLit(), "bagClosing", nudge());
  end(152);
}

}  // namespace pumpkin
