/*
 * Writes the scene in which the oven is set and switched on. The oven is placed first because its
 * panel is made from it. The steps take frames 8 to 11 and hints 1 and 2, so a level carries on
 * after those.
 */
#include "games/ShamrockCake/Preheating.h"

#include "kitchen/motions/Appliances.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/ControlPanel.h"

namespace shamrock {

using namespace kitchen;

void preheatTheOven(Level& level) {
  level.scene(1);
  Oven& oven = level.place("ovenDoor", props::oven(), ovenSpot);
  level.place("ovenButton", props::panelOf(oven), panelSpot);
  level.place("mitts", props::ovenMitts(), mittsSpot);

  level.press(8, "ovenButton.three").hint(1, "Set the oven to 325").then(keyIn());
  level.press(9, "ovenButton.two").then(keyIn());
  level.press(10, "ovenButton.five").then(keyIn());
  level.press(11, "ovenButton.onBtn").hint(2, "Switch the oven on").then(switchOn());
}

}  // namespace shamrock
