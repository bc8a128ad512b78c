/*
 * Adds one complete bake to a level, so that levels can share it and differ by their plan alone.
 * The steps follow the door, the tray, the panel, the countdown and the rack in that order, on
 * frames taken or worked out from the plan. The tray passes from the level into the oven and out
 * again, and its name changes to a path while it is inside.
 */
#include "games/OreoCheeseCake/Oven.h"

#include "games/OreoCheeseCake/Props.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Oven.h"

namespace oreo {

using namespace kitchen;

namespace {

constexpr Pose ovenSpot{626, 306};
constexpr Pose panelSpot{150, 436, 0.72F};
constexpr Pose rackSpot{400, 428, 0.86F};
constexpr Point countSpot{400, 250};

// '3' minus '0' is 3, which gives "three". A character that is not a figure falls outside the ten
// names, and at() throws std::out_of_range.
std::string keyOf(char figure) {
  constexpr std::array<const char*, 10> names{"zero", "one", "two",   "three", "four",
                                              "five", "six", "seven", "eight", "nine"};
  return names.at(static_cast<size_t>(figure - '0'));
}

}  // namespace

void bakeTheTray(Level& level, const Bake& plan) {
  level.scene(plan.scene, 12);
  Oven& oven = level.place("ovenDoor", props::oven(), ovenSpot);
  level.place("ovenButton", props::panelOf(oven), panelSpot);
  // A rectangular rack, wider and deeper than the tray, so that the tray lies on it within its frame.
  level.place("rack", std::make_unique<Thing>("OreoCheeseCake/coolingRack"), rackSpot).liesFlat = true;
  // The tray is kept, not placed, so it must already be in the level under the plan's name.
  level.keep(plan.tray, Pose{400, 418, 0.8F});

  const auto& hints = plan.hints;
  level.press(plan.open, "ovenDoor.outLine").hint(hints[0], "Open the oven").then(openDoor());
  level.take(plan.open + 1, plan.tray, plan.copy).to("ovenDoor").hint(hints[1], "Put it in the oven").then(putIn());
  level.press(plan.open + 3, "ovenDoor.outLine").hint(hints[2], "Close the oven").then(closeDoor());
  // Each figure takes a frame of its own, and the first one alone carries the card for the whole
  // setting.
  for (size_t index = 0; index < plan.digits.figures.size(); ++index) {
    auto& key =
        level.press(plan.digits.frame + static_cast<int>(index), "ovenButton." + keyOf(plan.digits.figures[index]));
    if (index == 0) key.hint(hints[3], "Set the oven to " + plan.digits.figures);
    key.then(keyIn());
  }
  // The switch follows the last figure: "350" keyed from frame 40 uses 40, 41 and 42, and the oven
  // goes on at 43. The plan's bake frame has to come later than that.
  const int on = plan.digits.frame + static_cast<int>(plan.digits.figures.size());
  level.press(on, "ovenButton.onBtn").hint(hints[4], "Switch the oven on").then(switchOn());
  level.wait(plan.bake.frame, "ovenDoor")
      .hint(hints[5], "Wait while it bakes")
      .counting(
          {.period = plan.bake.period, .from = plan.bake.from, .showsBeforeLowering = true, .shown = {.at = countSpot}})
      .then(bakeTheCups(plan.baked));
  level.press(plan.switchOff, "ovenButton.offBtn")
      .hint(hints[6], "Switch the oven off")
      .then(switchOffLeavingDisplay());
  level.press(plan.openAgain, "ovenDoor.outLine").hint(hints[7], "Open the oven").then(openDoor());
  // Inside the oven the tray is found through the door that holds it, as "ovenDoor.tray" for the
  // default name.
  level.take(plan.openAgain + 1, "ovenDoor." + plan.tray, plan.copy)
      .to("rack")
      .hint(hints[8], "Take it out onto the rack")
      .then(putOn());
  level.press(plan.closeAgain, "ovenDoor.outLine").hint(hints[9], "Close the oven").then(closeDoor());
}

}  // namespace oreo
