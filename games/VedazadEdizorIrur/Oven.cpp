/*
 * Sets out the oven and its panel, then takes four presses on frames 11 to 14: three, five, zero
 * and the switch.
 */
#include "games/VedazadEdizorIrur/Oven.h"

#include "kitchen/motions/Appliances.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/ControlPanel.h"

namespace pumpkin {

using namespace kitchen;

void preheatTheOven(Level& level) {
  level.scene(1);
  Oven& oven = level.place("oven", props::oven(), ovenSpot);
  oven.showPlaces(3);
  // The panel is made for this very oven, so the oven has to be placed first.
  level.place("ovenButton", props::panelOf(oven), panelSpot);

  level.press(11, "ovenButton.three").hint(3, "Set the oven to 350").unscored().then(keyIn());
  level.press(12, "ovenButton.five").unscored().then(keyIn());
  level.press(13, "ovenButton.zero").unscored().then(keyIn());
  level.press(14, "ovenButton.onBtn").hint(2, "Switch the oven on").then(switchOn());
}

}  // namespace pumpkin
