#include "games/Brownies/Step2_Brownies.h"

#include "games/Brownies/Pantry.h"
#include "games/Brownies/Rules.h"
#include "kitchen/actions/Keying.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/ControlPanel.h"

namespace brownies {

using namespace kitchen;

namespace {

constexpr Food bakedBrownie = batter(rgb(0x7b4428));
constexpr Pose traySpot{400, 446, 0.72F};
/// At the right, clear of the window, and far enough from the panel for it to show the whole oven.
constexpr Pose ovenSpot{640, 306, 0.92F};
constexpr Pose panelSpot{250, 446, 0.92F};

/// The batter in the target, a tray, bakes through.
Move bakeTheTray() {
  return {20, [](Motion& motion, const Cast& cast) {
            auto& tray = cast.target<Vessel>();
            motion.during(0, 1, [&tray, raw = tray.food()](float t) { tray.blendFood(raw, bakedBrownie, t); });
          }};
}

}  // namespace

Step2_Brownies::Step2_Brownies() : Level("Step2_Brownies", levelRules(70)) {
  showsTheFirstCardFromTheStart();
  // The tray oiled and filled.
  place("tray", props::roastingPan(rgb(0x9aa6b2)), traySpot);
  place("oil", props::oil(), {170, 330});
  place("mix", props::mixingBowl(palette::mint, brownieBatter, 0.8F), {650, 446});

  press(12, "oil").hint(1, "Open the oil").then(uncap());
  take(13, "oil", "Dcookingoil").to("tray").hint(2, "Oil the baking tray").then(drip(5));
  take(40, "mix", "Dmix").to("tray").hint(3, "Pour in the batter").then(pour({.upTo = 0.5F}));

  // Into the oven.
  scene(70, 12);
  Oven& oven = place("ovenDoor", props::oven(palette::coral), ovenSpot);
  keep("tray", Pose{230, 446, 0.62F});
  press(84, "ovenDoor.outLine").hint(4, "Open the oven").then(openDoor());
  take(85, "tray", "Dtray").to("ovenDoor").hint(5, "Put the tray in the oven").then(putIn());
  press(87, "ovenDoor.outLine").hint(6, "Close the oven").then(closeDoor());

  // Keyed to 30, switched on, counted down to 00 and switched off.
  scene(88, 8);
  keep("ovenDoor");
  place("ovenButton", props::panelOf(oven), panelSpot);
  labelAlone(97, "count111");
  row<Keying>(97, "ovenButton", "30").hint(7, "Set the oven to 30").then(keyIn());
  labelAlone(98, "fr_on");
  press(98, "ovenButton.onBtn").hint(8, "Switch the oven on").then(switchOn());
  labelAlone(99, "count3");
  wait(99, "ovenDoor")
      .hint(9, "Wait while it bakes")
      // "29" on the fifth tick, and "00" on the 150th, with which the level goes on.
      .counting({.period = 5,
                 .from = 30,
                 .to = 0,
                 .inTicks = true,
                 .showsFromFirstLowering = true,
                 .countsTheArrivalTick = true,
                 .shown = {.digits = 2, .onDisplay = "ovenDoor"}})
      .then(onto("tray", bakeTheTray()));
  labelAlone(100, "fr_off");
  // The off switch stays down, lit, once it has turned the oven off.
  press(100, "ovenButton.offBtn").hint(10, "Switch the oven off").then(switchOff() + (reveal("lit", 1) >> pause(5)));

  // Out of the oven, to cool.
  scene(101, 10);
  keep("ovenDoor");
  place("wireRack", props::wireRack(), {262, 420});
  press(111, "ovenDoor.outLine").hint(11, "Open the oven").then(openDoor());
  take(112, "tray", "Dtray").to("wireRack").hint(12, "Take the brownie out").then(putOn());
  labelAlone(114, "count2");
  wait(114, "wireRack")
      .hint(13, "Let it cool")
      // "10" on the fifth tick, "00" on the 55th, and the level goes on with the next.
      .counting(countDownFromTen(5, {262, 250}))
      .then(steam());
  labelAlone(115, "count1");
  wait(115, "wireRack").lasting(89);
  end(116);
}

}  // namespace brownies
