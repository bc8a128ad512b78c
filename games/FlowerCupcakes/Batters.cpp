#include "games/FlowerCupcakes/Batters.h"

#include "kitchen/props/Vessel.h"

namespace flower {

using namespace kitchen;

namespace {

const Vessel* asVessel(const Thing& thing) { return dynamic_cast<const Vessel*>(&thing); }

}  // namespace

Thing& bowlOfMixer(const Cast& cast) {
  if (dynamic_cast<Vessel*>(cast.targetOrNull)) return *cast.targetOrNull;
  Thing* bowl = cast.item().holder();
  return bowl ? *bowl : cast.target();
}

bool hasRoomForASpoonful(Thing& vessel) {
  const Vessel* bowl = asVessel(vessel);
  return bowl && bowl->level() < 1.5F * halfABowl;
}

bool isPlainBatter(Thing& vessel) {
  const Vessel* bowl = asVessel(vessel);
  return bowl && !bowl->empty() && bowl->food() == plainBatter && !bowl->hasToppings();
}

bool hasColourOnTop(Thing& vessel) {
  const Vessel* bowl = asVessel(vessel);
  return bowl && bowl->hasToppings();
}

}  // namespace flower
