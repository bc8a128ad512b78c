#include "games/FlowerCupcakes/Ovens.h"

#include "kitchen/props/Appliance.h"
#include "kitchen/props/ControlPanel.h"

namespace flower {

using namespace kitchen;

void placeTheOven(Level& level) {
  Oven& oven = level.place("ovenDoor", props::oven(), ovenSpot);
  level.place("ovenButton", props::panelOf(oven), panelSpot);
}

}  // namespace flower
