#include "games/RedVelvetCupcake/Step2_RedVelvetCupcake.h"

#include "games/RedVelvetCupcake/Pantry.h"
#include "games/RedVelvetCupcake/Rules.h"
#include "kitchen/actions/Keying.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Spoons.h"

namespace redvelvet {

using namespace kitchen;

namespace {

constexpr Pose tinSpot{300, 446};
constexpr Pose bowlSpot{640, 446};
constexpr Pose ovenSpot{640, 306, 0.92F};
constexpr Pose panelSpot{250, 446, 0.92F};

}  // namespace

Step2_RedVelvetCupcake::Step2_RedVelvetCupcake() : Level("Step2_RedVelvetCupcake", levelRules(100)) {
  // Six paper cases into the tin, each into any free well.
  place("tray", cupcakeTin(), tinSpot);
  place("bowl", props::mixingBowl(palette::coral, velvetBatter, 0.8F), bowlSpot);
  for (int number = 1; number <= 6; ++number) {
    place("p" + std::to_string(number), std::make_unique<Thing>("RedVelvetCupcake/looseCase"),
          {static_cast<float>(40 + (number - 1) % 3 * 62), number <= 3 ? 300.0F : 360.0F, 0.9F});
  }
  const Choice wells = Choice::among(numbered("tray.case", "hit", 6));
  int frame = 8;
  for (int number = 1; number <= 6; ++number, frame += 2) {
    take(frame, "p" + std::to_string(number), "Dcup")
        .to(wells)
        .staysInHandOverTargets()
        .hint(1, number == 1 ? "Put a paper case in the tin" : "And the next case")
        .then(setCase());
  }

  // A spoonful of batter into each case, in any order.
  scene(20, 1);
  keep("tray");
  keep("bowl");
  // The spoon lies full size on the counter left of the tin, where the cases lay, well clear of the worktop's edge.
  place("wspoon", props::woodenSpoon(), {96, 410});
  label(20, "");
  take(20, "wspoon", "Dwoodenspoon")
      .turned(-50)
      .to("bowl")
      .lit()
      .hint(2, "Scoop up some batter")
      .then(dipSpoon() >> scoop());
  // The batter is named as the spoon is carried over it, not over the spoon.
  labelAlone(21, "batter1");
  tooltips().add({"batter1", hitBowl, "Batter", {640, 330}});
  const Choice cases = Choice::among(numbered("tray.case", "hit", 6));
  for (int fill = 0; fill < 6; ++fill) {
    const int at = 31 + fill * 11;
    const bool last = fill == 5;
    press(at, cases)
        .holding("wspoon", "Dwoodenspoon", {417.7F, 222.95F})
        .onlyByPressing()
        .turned(-20)
        .unlit()
        .hint(3, "Fill a paper case")
        .awaiting("Mc_Papercase_215", {2, 14}, playOn())
        .then(pour({.upTo = 0.55F, .amount = 0.5F, .ticks = 9, .afterwards = last ? goHome() : backToHand()}));
    if (last) break;
    label(at + 1, "batter" + std::to_string(fill + 2));
    press(at + 1, "bowl")
        .holding("wspoon", "Dwoodenspoon", {640, 300})
        .onlyByPressing()
        .turned(-50)
        .hint(2, "Scoop up more batter")
        .tooltip("batter" + std::to_string(fill + 2), "Batter", {640, 330})
        .then(dipSpoon() >> scoop());
  }
  hidePointer({22, 104});
  // Each time the spoon is put away, the batter's name goes.
  for (const int frame : {22, 33, 44, 55, 66, 77, 87}) script(frame, [this] { tooltips().hide(); });

  // Into the oven, keyed to 22, counted down, and out.
  scene(95, 12);
  Oven& oven = place("ovenDoor", props::oven(palette::coral), ovenSpot);
  keep("tray", Pose{260, 446});
  label(104, "");
  press(104, "ovenDoor.outLine").unlit().hint(4, "Open the oven").then(openDoor());
  take(105, "tray", "Dtray").to("ovenDoor").hint(5, "Put the cupcakes in the oven").then(putIn());
  press(107, "ovenDoor.outLine").unlit().hint(6, "Close the oven").then(closeDoor());
  scene(108, 4);
  keep("ovenDoor");
  place("ovenButton", props::panelOf(oven), panelSpot);
  label(112, "setTime");
  row<Keying>(112, "ovenButton", "22").lit().hint(7, "Set the oven to 22").then(keyIn());
  label(114, "on");
  press(114, "ovenButton.onBtn").hint(8, "Switch the oven on").then(switchOn());
  // Counted from the tick that reaches the stop: 22 is shown again on the 6th tick, 21 on the 12th and 00 on the
  // 138th, and the level goes on with the 139th.
  label(115, "timer");
  wait(115, "ovenDoor")
      .hint(9, "Wait while they bake")
      .counting({.period = 6,
                 .from = 22,
                 .to = 0,
                 .inTicks = true,
                 .showsBeforeLowering = true,
                 .countsTheArrivalTick = true,
                 .lastStandsFor = 1,
                 .shown = {.digits = 2, .onDisplay = "ovenDoor"}})
      .then(onto("tray", bakeCases()) + panelFollowsOven("ovenButton"));
  label(116, "off");
  press(116, "ovenButton.offBtn").hint(10, "Switch the oven off").then(switchOff());
  label(117, "");

  scene(117, 5);
  keep("ovenDoor");
  place("mat", props::cloth(palette::mint), {300, 446});
  press(122, "ovenDoor.outLine").unlit().hint(11, "Open the oven").then(openDoor());
  take(123, "tray", "Dtray").to("mat").hint(12, "Take the cupcakes out").then(putOn());
  scene(125, 6);
  keep("mat", Pose{590, 446});
  place("rack", coolingRack(false), {210, 440, 1.5F});
  // The second count runs from 05 to 00 beside the tin, one step every 6 ticks, as the oven's did.
  labelAlone(131, "timer2");
  wait(131, "mat")
      .hint(13, "Let them cool a little")
      .counting({.period = 6,
                 .from = 5,
                 .to = 0,
                 .inTicks = true,
                 .showsBeforeLowering = true,
                 .countsTheArrivalTick = true,
                 .lastStandsFor = 1,
                 .shown = {.at = Point{590, 330}, .digits = 2}})
      .then(steam());

  // The six cupcakes onto the rack, any of them onto any free place.
  const Choice baked = Choice::among(numbered("tray.case", "hit", 6));
  const Choice places = Choice::among(numbered("rack.r", "place", 6));
  frame = 136;
  for (int number = 1; number <= 6; ++number, frame += 2) {
    label(frame, "cake" + std::to_string(number));
    take(frame, baked, "Dcake")
        .glowOn(glowsAsOne("tray"))
        .to(places)
        .staysInHandOverTargets()
        .hint(14, number == 1 ? "Set the cupcakes on the rack" : "And the next cupcake")
        .tooltip("cake" + std::to_string(number), "Cupcake", {300, 200})
        .then(placeTopper());
  }
  labelAlone(148, "counter1");
  // 50 ticks, the first of them the one that reaches the stop.
  wait(148, "rack").lasting(49).then(steam());
  end(154);
}

}  // namespace redvelvet
