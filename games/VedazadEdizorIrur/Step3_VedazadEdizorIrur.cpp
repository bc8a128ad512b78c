#include "games/VedazadEdizorIrur/Step3_VedazadEdizorIrur.h"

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
constexpr Colour plainFrosting = rgb(0xfff6e0);

/// The blender is stood in a bowl and switched on; its loop sounds while it runs.
void blendIn(Level& level, int frame, const char* bowl, int picture, Food result, float upTo) {
  level.take(frame, "blender", "dBlender")
      .staysLit()
      .to(bowl)
      .hint(picture, "Put the blender in the bowl")
      .then(dipMixer());
  level.press(frame + 2, "blender")
      .unlit()
      .hint(picture + 1, "Tap to blend")
      .then(mixTo(result, upTo))
      .sound(SOUND_MIXER, frame + 3, frame + 4);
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

  hintBox(5, hintBoxTicks);
  take(6, "cream", "dCream").staysLit().to("lbowl").hint(1, "Pour in the cream").then(pour({.upTo = 0.25F}));
  take(15, "flour", "dFlour").staysLit().to("lbowl").hint(2, "Add the flour").then(pour({.amount = 0.5F}));
  take(24, "salt", "dSalt").staysLit().to("lbowl").hint(3, "Shake in the salt").then(shake());
  take(33, "sugar", "dPsugar").staysLit().to("lbowl").hint(4, "Add the powdered sugar").then(pour({.amount = 0.8F}));
  take(42, "cinnamon", "dCinnamon").staysLit().to("lbowl").hint(5, "Shake in the cinnamon").then(shake());
  take(51, "nutmeg", "dNutmeg").staysLit().to("lbowl").hint(6, "Shake in the nutmeg").then(shake());
  press(60, "vanilla").staysLit().hint(7, "Open the vanilla").then(uncap());
  take(61, "vanilla", "dVanilla").staysLit().to("lbowl").hint(8, "Add a few drops of vanilla").then(drip());
  blendIn(*this, 70, "lbowl", 9, whipped(plainFrosting), 0.5F);

  // Into the second bowl, coloured green, and into the piping bag.
  scene(98);
  keep("lbowl", Pose{170, 444, 0.85F});
  keep("blender", HandMixer::lying(96, 336));
  place("cloth2", props::cloth(rgb(0x9bd48a)), {450, 446});
  place("hbowl", props::mixingBowl(palette::mint), {450, 446, 0.9F});
  place("color", greenColour(), {290, 308});
  call(98, "pastry", place("glass", props::bagGlass(), {686, 452}).hold("pastry", props::pipingBag()));

  take(98, "lbowl", "dMixture")
      .staysLit()
      .to("hbowl")
      .hint(11, "Pour the frosting into the other bowl")
      .then(pour({.afterwards = setDownAt({170, 444, 0.85F})}));
  press(107, "color").staysLit().hint(12, "Open the green colour").then(uncap());
  take(108, "color", "dColor").staysLit().to("hbowl").hint(13, "Add a few drops of green").then(drip(4));
  blendIn(*this, 117, "hbowl", 14, whipped(greenFrosting), 0.5F);
  press(127, "pastry").unlit().hint(16, "Open the piping bag").then(openBag());
  take(128, "hbowl", "dHbowl").staysLit().to("pastry").hint(17, "Fill the bag with frosting").then(pour());
  press(137, "pastry").staysLit().hint(18, "Twist the bag shut").then(tieBag());
  press(138, "pastry").staysLit().then(nudge());
  end(152);
}

}  // namespace pumpkin
