#include "games/KiteCake/Step3_KiteCake.h"

#include "games/KiteCake/Motions.h"
#include "games/KiteCake/Pantry.h"
#include "games/KiteCake/Rules.h"
#include "games/KiteCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"

namespace kite {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{402, 432};
constexpr Pose icingBowlSpot{330, 432, 0.9F};
constexpr Pose spatulaSpot{176, 450, 1, -6};
constexpr float shareLevel = 0.5F;

Choice icingBowls() { return Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}}); }
/// Each bottle's copy is named after it: "d" and its name.
/// The right-hand bottle first, so that the card's hand rests at the right of the tray, clear of the other's label.
Choice colourBottles() {
  return Choice::among({{"colours.gColor", "hitG", "dgColor"}, {"colours.pColor", "hitP", "dpColor"}});
}

}  // namespace

Step3_KiteCake::Step3_KiteCake() : Level("Step3_KiteCake", levelRules(80, 31, 18)) {
  beatTheIcing();
  shareItOut();
  pourTheColours();
  stirTheColours();
  end(238);
}

void Step3_KiteCake::beatTheIcing() {
  scene(1);
  place("cloth", props::cloth(palette::mint), bowlSpot);
  place("mixingBowl", props::mixingBowl(palette::lilac), bowlSpot);
  place("blender", props::handMixer(palette::sky), HandMixer::lying(84, 338));
  place("shortening", shortening(), {156, 440});
  place("b1", butterBowl(), {264, 446});
  place("b2", icingSugarBowl(), {552, 446});
  place("milk", props::milkBottle("Milk"), {652, 324});
  place("vanilla", props::vanilla(), {738, 334});

  press(6, "shortening").hint(1, "Open the shortening").then(uncap());
  take(7, "shortening", "dShortening").to("mixingBowl").hint(2, "Add the shortening").then(pour({.upTo = 0.25F}));
  take(30, "b1", "dB1").to("mixingBowl").hint(3, "Add the soft butter").then(pour({.upTo = 0.4F}));
  press(53, "vanilla").hint(4, "Open the vanilla").then(uncap());
  take(54, "vanilla", "dVanilla").to("mixingBowl").hint(5, "Add a few drops of vanilla").then(drip());
  take(81, "b2", "dB2").to("mixingBowl").hint(6, "Pour in the powdered sugar").then(pour());
  press(104, "milk").hint(7, "Open the milk").then(uncap());
  take(105, "milk", "dMilk").to("mixingBowl").hint(8, "Add a little milk").then(pour({.amount = 0.5F}));
  take(126, "blender", "dBlender").to("mixingBowl").hint(9, "Put the mixer in the bowl").then(dipMixer());
  press(128, "blender")
      .unlit()
      .hint(10, "Tap to beat the icing")
      .then(mixTo(whipped(icingWhite), 0.85F))
      .sound(SOUND_MIXER, 129, 153);
}

void Step3_KiteCake::shareItOut() {
  scene(160, 12);
  keep("cloth", icingBowlSpot);
  keep("mixingBowl", icingBowlSpot);
  call(160, "whiteIcingBowl", "mixingBowl");
  place("spatula", props::frostingSpatula(palette::coral), spatulaSpot);
  place("phit1", props::smallBowl(palette::sky), {546, 446});
  place("phit2", props::smallBowl(palette::butter), {668, 446});
  place("colours", colourCaddy(colourPurple, colourGreen), {128, 336});

  take(179, "spatula", "dSpatula").to("whiteIcingBowl").hint(11, "Take some icing on the spatula");
  wait(181, "whiteIcingBowl").awaiting("Mc_WhiteIcingBowl_235", {1, 12}, stepOn()).then(scoopFrosting(0.25F));
  // The spatula stays in the hand, loaded, until it is pressed on an empty bowl; a finger that lifts there has not
  // pressed.
  const Choice empty = icingBowls();
  press(182, empty)
      .holding("spatula", "dSpatula")
      .onlyByPressing()
      .glowing(smallGlow)
      .hint(12, "Put it in a small bowl")
      .awaiting("spoonpickinganimation_227", {1, 8}, stepOn())
      .then(scrapeInto(shareLevel) >> backToHand());
  press(183, "whiteIcingBowl")
      .holding("spatula", "dSpatula")
      .onlyByPressing()
      .unlit()
      .hint(13, "Take some more")
      .then(dipSpatula());
  wait(184, "whiteIcingBowl").awaiting("Mc_WhiteIcingBowl_235", {12, 23}, stepOn()).then(scoopFrosting(0.25F));
  press(185, empty)
      .holding("spatula", "dSpatula")
      .onlyByPressing()
      .glowing(smallGlow)
      .hint(14, "Now fill the other bowl")
      .awaiting("spoonpickinganimation_227", {1, 8}, playOn())
      .then(scrapeInto(shareLevel) >> goHome());
}

void Step3_KiteCake::pourTheColours() {
  // Either colour may come first, and go into either bowl; the other colour goes into the other bowl.
  const Choice bottles = colourBottles();
  const Choice chosen =
      colourBottles().openWhile([this](Thing& bottle) { return &bottle == chosen_ && !poured_.contains(&bottle); });
  const Choice white = icingBowls().openWhile([this](Thing& bowl) { return !colourIn_.contains(&bowl); });
  const Move choose = cue([this](const Cast& cast) { chosen_ = &cast.target(); }) + uncap();
  const Move pourIn = cue([this](const Cast& cast) {
                        poured_.insert(&cast.item());
                        colourIn_[&cast.target()] = cast.item<Ingredient>().food.colour;
                      }) +
                      drip(4);
  for (const int frame : {193, 202}) {
    // The first choice is of two colours, and the second of the one left, which stands out more. The card stays on
    // the choice while the bottle is taken and poured.
    Press& choice = press(frame, bottles).then(choose);
    choice.hint(15, frame == 193 ? "Choose a colour" : "Now the other colour");
    if (frame == 193) choice.glowing(smallGlow);
    // The level stands while the colour runs in; the green and the purple run in alike.
    take(frame + 1, chosen, "dColor")
        .to(white)
        .staysInHandOver({"hit1", "hit2"})
        .lit()
        .glowing(smallGlow)
        .awaiting("Greencolorporing_230", {1, 14}, playOn())
        .then(pourIn);
  }
}

Move Step3_KiteCake::stirInTheColour() {
  // The colour is the one that this bowl was given, which is known only once it has been poured.
  const Move likeAny = stirWithSpatula(whipped(icingWhite));
  return {likeAny.ticks, [this](Motion& motion, const Cast& cast) {
            snd().playSound(SOUND_MIXING);
            motion.perform(0, 1, stirWithSpatula(whipped(colourIn_.at(&cast.target()))), cast);
            motion.at(1, [this] { snd().stopSound(SOUND_MIXING); });
            stirred_.insert(&cast.target());
          }};
}

void Step3_KiteCake::stirTheColours() {
  const Choice unstirred = icingBowls().openWhile(
      [this](Thing& bowl) { return colourIn_.contains(&bowl) && !stirred_.contains(&bowl) && spatulaIn_ != &bowl; });
  const Choice withTheSpatula = icingBowls().openWhile([this](Thing& bowl) { return spatulaIn_ == &bowl; });
  const Move dipIn = cue([this](const Cast& cast) { spatulaIn_ = &cast.target(); }) + dipSpatula();
  // The card stays on the spatula through both stirrings.
  take(211, "spatula", "dSpatula").to(unstirred).lit().hint(16, "Put the spatula in a colour").then(dipIn);
  press(213, withTheSpatula)
      .unlit()
      .awaiting("Greencolormixing_231", {1, 29}, playOn())
      .then(with("spatula", stirInTheColour()));
  bring(215, unstirred).holding("spatula", "dSpatula").staysInHand().lit().then(dipIn);
  press(216, withTheSpatula)
      .unlit()
      .awaiting("Greencolormixing_231", {1, 29}, playOn())
      .then(with("spatula", stirInTheColour()));
}

}  // namespace kite
