/*
 * Takes the batter from the bowl to a baked cake on a cooling rack, as one timeline set out in the
 * constructor. The cake pan links its parts: it is filled, put into the oven, baked there and
 * taken out again. The oven's control panel is made from the oven on the stage, so the oven has to
 * be placed first. Frames rise from 9 to the end at 105.
 */
#include "games/BananaCake/Step2_BananaCake.h"

#include "games/BananaCake/Pantry.h"
#include "games/BananaCake/Rules.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Spoons.h"

namespace banana {

using namespace kitchen;

namespace {

constexpr Pose ovenSpot{626, 306};
constexpr Pose panelSpot{260, 438};
constexpr Pose mittsSpot{110, 440, 1.1};

}  // namespace

Step2_BananaCake::Step2_BananaCake()
    : Level("Step2_BananaCake",
            levelRules(90, {.hidesOnPress = false, .hidesUnderOtherLabels = true, .hidesOffTheArea = false})) {
  place("cloth", props::cloth(palette::butter), {600, 440});
  // Filled as Step1_BananaCake leaves it, with walnut batter at 0.8. The stir at frame 9 ends on
  // the same values, so the bowl looks the same before and after it.
  place("bowl", props::mixingBowl(palette::sky, walnutBatter, 0.8F), {600, 440});
  place("spoon", props::woodenSpoon(), {400, 330});
  place("cakePan", props::cakePan(), {230, 440});

  take(9, "spoon", "Dspoon")
      .turned(-34.8F)
      .to("bowl")
      .hint(1, "Give the batter a last stir")
      .tooltip("flour", "Wooden spoon", {400, 290})
      .then(dipSpoon() >> stirTo(walnutBatter, 0.8F));
  take(29, "bowl", "Dbatter")
      .to("cakePan")
      .hint(2, "Pour the batter into the pan")
      .tooltip("batter", "Batter", {600, 301})
      .then(pour({.upTo = 0.85F, .afterwards = setDownAt({600, 440}) >> leave()}));

  // Into the oven, which is set to 30 and switched on.
  scene(60, 12);
  // The reference is held for panelOf() below, which needs this very oven.
  Oven& oven = place("ovenDoor", props::oven(palette::sky), ovenSpot);
  keep("cakePan", Pose{320, 440});
  place("mitts", props::ovenMitts(), mittsSpot);
  press(74, "ovenDoor.outLine").hint(3, "Open the oven").then(openDoor());
  take(75, "cakePan", "Dcaketin")
      .to("ovenDoor")
      .hint(4, "Put the cake in the oven")
      .tooltip("pan1", "Cake pan", {320, 370})
      .then(putIn());
  press(77, "ovenDoor.outLine").hint(5, "Close the oven").then(closeDoor());
  scene(79, 10);
  // The pan is not kept by name: it went into the oven at frame 75 and is next taken at 101, after
  // two scenes that keep the oven.
  keep("ovenDoor");
  place("ovenButton", props::panelOf(oven), panelSpot);
  label(84, "temperature");
  // Two stops, three and then zero, make up the 30 from which the countdown at 87 starts.
  press(84, "ovenButton.three").hint(6, "Set the oven to 30").then(keyIn());
  press(85, "ovenButton.zero").then(keyIn());
  label(86, "fr_on");
  press(86, "ovenButton.onBtn").hint(7, "Switch the oven on").then(switchOn());
  label(87, "countdown");
  // From 30 to -1 is 31 steps of 4 ticks, so 124 ticks, about five seconds at 25 ticks a second.
  // Ending at -1 gives the zero its full turn on the display.
  wait(87, "ovenDoor")
      .hint(8, "Wait while it bakes")
      .counting({.period = 4,
                 .from = 30,
                 .to = -1,
                 .inTicks = true,
                 .countsTheArrivalTick = true,
                 .shown = {.digits = 2, .onDisplay = "ovenDoor"}})
      .then(bake());
  label(88, "fr_off");
  // The off switch stays down, lit, once it has turned the oven off.
  press(88, "ovenButton.offBtn").hint(9, "Switch the oven off").then(switchOff() + (reveal("lit", 1) >> pause(5)));
  label(89, "");

  // Out of the oven, to cool.
  scene(92, 10);
  keep("ovenDoor");
  // Left out of the scene with the control panel, the mitts return to the spot they had before.
  keep("mitts", mittsSpot);
  place("wireRack", props::wireRack(), {330, 420});
  press(100, "ovenDoor.outLine").hint(10, "Open the oven").then(openDoor());
  take(101, "cakePan", "Dcaketin")
      .to("wireRack")
      .hint(11, "Take the cake out")
      .ownHint(12, "Put it on the rack")
      .then(putOn());
  label(104, "wait1");
  // Eighty ticks on this frame, the one that reaches it among them.
  wait(104, "wireRack").hint(13, "Let it cool").lasting(79).then(steam());
  end(105);
}

}  // namespace banana
