/*
 * Sets up the level in which the filling is blended, poured over the crust, baked, cooled and
 * turned out. The constructor lays out the things scene by scene and ties each action to a frame,
 * so frames and scenes have to agree. Two helpers carry the repeated work: one brings an
 * ingredient to the bowl, the other runs the mixer, and both end in playsOut, which holds the
 * level until the named clip has ended. Things are found again by the names they were placed
 * under, so a name must match in place, keep, take and press.
 */
#include "games/VedazadEdizorIrur/Step2_VedazadEdizorIrur.h"

#include "games/VedazadEdizorIrur/Oven.h"
#include "games/VedazadEdizorIrur/PlaysOut.h"
#include "games/VedazadEdizorIrur/Props.h"
#include "games/VedazadEdizorIrur/Rules.h"
#include "games/VedazadEdizorIrur/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace pumpkin {

using namespace kitchen;

namespace {

// Shared by the cloth and the large bowl, so that they stay together if the spot is moved.
constexpr Pose bowlSpot{402, 440};
// Colours both the cream cheese in its tub and the batter of the first blend.
constexpr Colour cheeseMixture = rgb(0xfff1cf);

/// An ingredient brought to the large bowl, where it goes in while the level stands. It keeps its glow, but for the
/// eggs, whose glow goes when each is in.
Drop& addToTheBowl(Level& level, int frame, const char* item, std::string copy, int picture, std::string sentence,
                   Move move) {
  // The reference lets the glow be set on the action before its target is. The Drop that comes
  // back lets a caller add more, as the eggs do with their sound.
  Take& take = level.take(frame, item, std::move(copy));
  // The view makes this a comparison of text; two plain char pointers would be compared by
  // address.
  if (std::string_view(item) != "ebowl.egg") take.staysLit();
  return playsOut(take.to("lbowl").hint(picture, std::move(sentence)), "intoTheBowl", std::move(move));
}

/// The mixer is stood in the bowl and switched on; the level stands while it runs, and its loop sounds meanwhile.
void blend(Level& level, int frame, int pictures, Food result, float upTo) {
  // One call covers two actions, at frame and frame + 2, with the hints pictures and pictures + 1.
  // The call at 57 with 11 puts the mixer in at 57 and taps it at 59 with hint 12, so the next
  // ingredient starts from hint 13.
  level.take(frame, "blender", "dBlender")
      .staysLit()
      .to("lbowl")
      .hint(pictures, "Put the mixer in the bowl")
      .then(dipMixer());
  playsOut(level.press(frame + 2, "blender").unlit().hint(pictures + 1, "Tap to blend").soundDuring(SOUND_MIXER),
           "blending", mixTo(result, upTo));
}

}  // namespace

Step2_VedazadEdizorIrur::Step2_VedazadEdizorIrur() : Level("Step2_VedazadEdizorIrur", levelRules(120, 25, 18)) {
  preheatTheOven(*this);
  // The box moves the level to frame 6, from which it plays on to the oven's first key.
  hintBox(5, hintBoxTicks).goesOn(playOn());

  // The filling, in the large bowl.
  scene(20);
  place("cloth", props::cloth(rgb(0xf2a65a)), bowlSpot);
  place("lbowl", props::mixingBowl(palette::sky), bowlSpot);
  place("blender", props::handMixer(palette::mint), HandMixer::lying(96, 336));
  place("ebowl", props::eggs(3), {236, 452});
  place("sugar", props::sugar(), {276, 312});
  place("cream", creamCheeseTub(whipped(cheeseMixture)), {556, 450});
  place("vanilla", props::vanilla(), {528, 304});
  place("puree", pumpkinPuree(), {682, 448});
  place("clove", spice("Clove", rgb(0x6b3a24)), {616, 336});
  place("cinnamon", spice("Cinnamon", rgb(0xa0522d)), {704, 330});
  place("nutmeg", spice("Nutmeg", rgb(0x8a5a36)), {120, 452});
  place("salt", props::salt(), {436, 300});

  // One sentence for each pass of the loop below, so the two must keep the same length.
  const char* eggHints[] = {"Crack in an egg", "Crack in the second egg", "Crack in the last egg"};
  for (int egg = 0; egg < 3; ++egg) {
    // The eggs come at frames 20, 23 and 26 with hints 4, 5 and 6, which leads on to the sugar at
    // 29 with hint 7.
    const int frame = 20 + egg * 3;
    addToTheBowl(*this, frame, "ebowl.egg", "dEgg", 4 + egg, eggHints[egg], crack()).soundDuring(SOUND_BREAK);
  }
  addToTheBowl(*this, 29, "sugar", "dSugar", 7, "Pour in the sugar", pour({.amount = 0.8F}));
  addToTheBowl(*this, 38, "cream", "dCream", 8, "Add the cream cheese", pour());
  // The cap comes off in an action of its own, one frame before the bottle is taken to the bowl.
  press(47, "vanilla").staysLit().hint(9, "Open the vanilla").then(uncap());
  addToTheBowl(*this, 48, "vanilla", "dVanilla", 10, "Add a few drops of vanilla", drip());
  blend(*this, 57, 11, batter(cheeseMixture), 0.5F);
  addToTheBowl(*this, 79, "puree", "dPuree", 13, "Add the pumpkin puree", pour());
  addToTheBowl(*this, 88, "clove", "dClove", 14, "Shake in the clove", shake());
  addToTheBowl(*this, 97, "cinnamon", "dCinnamon", 15, "Shake in the cinnamon", shake());
  addToTheBowl(*this, 106, "nutmeg", "dNutmeg", 16, "Shake in the nutmeg", shake());
  addToTheBowl(*this, 115, "salt", "dSalt", 17, "Shake in the salt", shake());
  blend(*this, 124, 18, batter(pumpkinFilling), 0.75F);

  // Onto the crust, baked, cooled and turned out.
  scene(148);
  // The bowl moves left to make room for the dish at 540.
  keep("lbowl", Pose{250, 444});
  // This level places its own dish, so the crust has to be put in by hand: 0.3 full before the
  // filling is poured, which then brings it up to 0.85.
  CakePan& pan = place("pan", props::cakePan(), {540, 446});
  pan.fill(bits(gingerCrust), 0.3F);
  pan.setRises(false);
  playsOut(take(148, "lbowl", "dMixture").to("pan").hint(20, "Pour the filling over the crust"), "fillingIn",
           pour({.upTo = 0.85F}));

  scene(151);
  keep("oven", ovenSpot);
  keep("ovenButton", ovenSidePanel);
  place("rack", props::wireRack(), {404, 458, 0.8F});
  // Stands at the same x as the rack and 12 higher, so the two poses should be moved together.
  keep("pan", Pose{404, 446});
  press(157, "oven.outLine").staysLit().hint(21, "Open the oven").then(openDoor());
  take(158, "pan", "dPan").staysLit().to("oven").hint(22, "Put the cake in the oven").then(putIn());
  press(160, "oven.outLine").staysLit().hint(23, "Close the oven").then(closeDoor());
  // The count starts from 50, as the recipe page bakes the filling for 50 minutes.
  wait(162, "oven")
      .hint(25, "Wait while it bakes")
      .counting({.period = 60, .from = 50, .showsBeforeLowering = true, .shown = {.at = countSpot}})
      .then(bake());
  press(179, "ovenButton.offBtn").hint(26, "Switch the oven off").then(switchOff());
  press(186, "oven.outLine").staysLit().hint(27, "Open the oven").then(openDoor());
  take(187, "pan", "dPan").staysLit().to("rack").hint(28, "Take the cake out").then(putOn());
  press(189, "oven.outLine").staysLit().hint(29, "Close the oven").then(closeDoor());
  scene(190);
  keep("oven", ovenSpot);
  // The same pose as in the scene before, so that the rack does not jump when the scene changes.
  keep("rack", Pose{404, 458, 0.8F});
  place("knife", props::knife(), {180, 452});
  // Hint numbers do not follow the frames here: 32 is used at 190, 30 at 192 and 31 at 201.
  wait(190, "rack")
      .hint(32, "Let it cool")
      .counting({.period = 100, .from = 20, .showsBeforeLowering = true})
      .then(steam());
  // Loosening and going home are passed as one move, so the level waits for the knife's return as
  // well.
  playsOut(take(192, "knife", "dKnife").staysLit().to("pan").hint(30, "Loosen the edges with the knife"), "loosening",
           loosen() >> goHome());

  scene(195);
  keep("pan", Pose{250, 420});
  place("plate", props::plate(rgb(0xffc98f)), {540, 430});
  take(201, "pan", "dCake").staysLit().to("plate").hint(31, "Turn the cheesecake out onto the plate").then(turnOut());
  end(215);
}

}  // namespace pumpkin
