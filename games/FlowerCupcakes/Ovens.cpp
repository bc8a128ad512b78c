/*
 * Sets out the oven with its key panel and scripts a whole bake on it, so that a level gives only
 * the values of a Bake. The names `ovenDoor` and `ovenButton` given while placing are the ones
 * that the script's stops refer to, so placeTheOven has to run before bakeInTheOven.
 */
#include "games/FlowerCupcakes/Ovens.h"

#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/props/Appliance.h"
#include "kitchen/props/ControlPanel.h"

namespace flower {

using namespace kitchen;

void placeTheOven(Level& level) {
  Oven& oven = level.place("ovenDoor", props::oven(), ovenSpot);
  level.place("ovenButton", props::panelOf(oven), panelSpot);
}

// The frames are offsets from four starting frames, while the hints count up by one. With `from`
// 59 and `firstHint` 25, the door opens at 60, the tray goes in at 61, the door shuts at 63 and
// the cooling has hint 36. The groups stay in order only if `setting` lies beyond `from` + 4.
void bakeInTheOven(Level& level, const Bake& bake) {
  const Count heating{.period = 1000, .from = 2, .to = -1};
  const char* door = "ovenDoor.outLine";
  int hint = bake.firstHint;
  level.wait(bake.from, "ovenDoor").hint(hint++, "Wait for the oven to heat").counting(heating);
  level.press(bake.from + 1, door).hint(hint++, "Open the oven").then(openDoor());
  level.take(bake.from + 2, bake.tray, "dPlate")
      .to("ovenDoor")
      .hint(hint++, "Put the " + bake.trayWords + " in the oven")
      .then(putIn());
  level.press(bake.from + 4, door).hint(hint++, "Close the oven").then(closeDoor());
  level.press(bake.setting, "ovenButton." + bake.keys[0]).hint(hint++, "Set the oven to " + bake.figures).then(keyIn());
  // It carries no hint, as both keys belong to one figure.
  level.press(bake.setting + 1, "ovenButton." + bake.keys[1]).then(keyIn());
  level.press(bake.setting + 2, "ovenButton.onBtn").hint(hint++, "Switch the oven on").then(switchOn());
  level.wait(bake.setting + 3, "ovenDoor").hint(hint++, "Wait while they bake").counting(bake.count).then(bake.baking);
  level.press(bake.setting + 4, "ovenButton.offBtn").hint(hint++, "Switch the oven off").then(switchOff());
  level.press(bake.reopening, door).hint(hint++, "Open the oven").then(openDoor());
  level.take(bake.reopening + 1, bake.tray, "dPlate")
      .to(bake.setDownOn)
      .hint(hint++, "Take the " + bake.trayWords + " out")
      .then(putOn());
  level.press(bake.reopening + 3, door).hint(hint++, "Close the oven").then(closeDoor());
  level.wait(bake.cooling, bake.setDownOn).hint(hint, "Let them cool").counting(heating).then(steam());
}

}  // namespace flower
