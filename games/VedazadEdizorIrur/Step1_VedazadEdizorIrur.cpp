#include "games/VedazadEdizorIrur/Step1_VedazadEdizorIrur.h"

#include "games/VedazadEdizorIrur/Moves.h"
#include "games/VedazadEdizorIrur/Oven.h"
#include "games/VedazadEdizorIrur/PlaysOut.h"
#include "games/VedazadEdizorIrur/Props.h"
#include "games/VedazadEdizorIrur/Rules.h"
#include "games/VedazadEdizorIrur/Sounds.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

#include <tuple>

namespace pumpkin {

using namespace kitchen;

namespace {

constexpr Pose processorSpot{150, 430};
/// The work bowl locked on the top of the base, and where it is set down after it has been tipped out.
constexpr Pose jarOnTheBase{0, -70};
constexpr Pose jarOn{150, 360};
/// The lid on the processor, and where it rests when it is off.
constexpr Pose lidOn{150, 310};
constexpr Pose lidDishSpot{318, 446, 0.55F};
constexpr Pose lidOff{318, 430, 0.8F};
constexpr Pose bowlSpot{486, 444};
constexpr Colour crumbs = rgb(0xc98b4e);
constexpr Colour toastedCrust = rgb(0x9a5a2a);

/// The processor: its motor base, whose switches are parts on its front, over all its layers, and the work bowl "jar"
/// that stands on it and is lifted off to be tipped out.
std::unique_ptr<Thing> foodProcessor() {
  auto processor = std::make_unique<Thing>("VedazadEdizorIrur/processorBase");
  processor->colour("body", palette::coral);
  processor->hold("jar", props::crockery("VedazadEdizorIrur/processor", palette::coral), jarOnTheBase);
  constexpr int overTheBase = 100 * Thing::layerSpacing;
  for (const auto& [name, picture, x] :
       {std::tuple{"onBtn", "props/onSwitch", -34.0F}, std::tuple{"offBtn", "props/offSwitch", 34.0F}}) {
    auto& button = processor->add(std::make_unique<Thing>(picture), overTheBase);
    button.name = name;
    Pose{x, -32, 0.5F}.applyTo(button);
  }
  return processor;
}

}  // namespace

Step1_VedazadEdizorIrur::Step1_VedazadEdizorIrur() : Level("Step1_VedazadEdizorIrur", levelRules(100, 25, 18)) {
  preheatTheOven(*this);
  // The box moves the level to frame 6, from which it plays on to the oven's first key.
  hintBox(5, hintBoxTicks).goesOn(playOn());

  // The crisps are ground in the processor and mixed with the butter and the sugar.
  scene(20);
  // The lid, once off, lies on a folded cloth beside the processor.
  place("lidDish", props::cloth(palette::sky), lidDishSpot);
  place("mixer", foodProcessor(), processorSpot);
  place("lid", std::make_unique<Thing>("VedazadEdizorIrur/processorLid"), lidOn);
  place("ginger", gingerCrisps(), {660, 448});
  place("lbowl", props::mixingBowl(palette::butter), bowlSpot);
  place("butter", meltedButter(), {690, 346});
  place("sugar", props::powderedSugar(), {560, 318});

  take(20, "lid", "dLid").staysLit().to("lidDish").hint(4, "Take the lid off").then(setDownAt(lidOff));
  take(22, "ginger", "dGinger").to("mixer.jar").hint(5, "Tip in the ginger crisps").then(pour({.upTo = 0.45F}));
  take(24, "lid", "dLid").staysLit().to("mixer.jar").hint(6, "Put the lid back on").then(setDownAt(lidOn));
  press(26, "mixer.onBtn").hint(7, "Switch the processor on").then(reveal("lit")).sound(SOUND_MIXER, 27, 29);
  wait(27, "mixer.jar").hint(8, "Let it grind the crisps").lasting(30).then(churnTo(powder(crumbs), 0.35F));
  press(28, "mixer.offBtn").hint(9, "Switch it off").then(of("mixer.onBtn", conceal("lit")) + nudge());
  take(29, "lid", "dLid").staysLit().to("lidDish").hint(10, "Take the lid off").then(setDownAt(lidOff));
  // Each thing that goes into the bowl is tipped in and taken back while the level stands; then it plays on.
  playsOut(take(31, "mixer.jar", "dJar").unlit().to("lbowl").hint(11, "Tip the crumbs into the bowl"), "crumbsIn",
           pour({.afterwards = setDownAt(jarOn)}));
  playsOut(take(37, "butter", "dButter").staysLit().to("lbowl").hint(12, "Pour in the melted butter"), "butterIn",
           pour());
  playsOut(take(46, "sugar", "dSugar").staysLit().to("lbowl").hint(13, "Add the powdered sugar"), "sugarIn",
           pour({.amount = 0.6F}));
  playsOut(press(55, "lbowl").unlit().hint(14, "Tap to mix it"), "mixing", churnTo(bits(crumbs), 0.4F));

  // Into the dish, pressed flat and baked.
  scene(70);
  keep("lbowl", Pose{250, 444});
  CakePan& pan = place("pan", props::cakePan(), {540, 446});
  playsOut(take(70, "lbowl", "dMixture").to("pan").hint(15, "Tip the crust into the dish"), "crustIn",
           pour({.upTo = 0.35F}));
  playsOut(press(79, "pan").unlit().hint(16, "Press it flat"), "flattening", pressFlat());

  scene(80);
  keep("oven", ovenSpot);
  keep("ovenButton", ovenSidePanel);
  place("rack", props::wireRack(), {404, 458, 0.8F});
  keep("pan", Pose{404, 446});
  press(81, "oven.outLine").staysLit().hint(17, "Open the oven").then(openDoor());
  take(82, "pan", "dPan").staysLit().to("oven").hint(18, "Put the dish in the oven").then(putIn());
  press(84, "oven.outLine").staysLit().hint(19, "Close the oven").then(closeDoor());
  wait(86, "oven")
      .hint(21, "Wait while it bakes")
      .counting({.period = 150, .from = 10, .showsBeforeLowering = true, .shown = {.at = countSpot}})
      .then(toast(pan, toastedCrust));
  press(97, "ovenButton.offBtn").hint(22, "Switch the oven off").then(switchOff());
  press(104, "oven.outLine").staysLit().hint(23, "Open the oven").then(openDoor());
  take(105, "pan", "dPan").staysLit().to("rack").hint(24, "Take the dish out").then(putOn());
  press(107, "oven.outLine").staysLit().hint(25, "Close the oven").then(closeDoor());
  end(109);
}

}  // namespace pumpkin
