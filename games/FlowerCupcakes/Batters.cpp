/*
 * Finds the mixer and its bowl whichever of them the player pressed, and answers what a vessel
 * holds, so that steps can decide which bowls are open to them. The questions go through asVessel,
 * so a thing that is no vessel gets false rather than an error.
 */
#include "games/FlowerCupcakes/Batters.h"

#include "kitchen/motions/Pouring.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Vessel.h"

namespace flower {

using namespace kitchen;

namespace {

const Vessel* asVessel(const Thing& thing) { return dynamic_cast<const Vessel*>(&thing); }

}  // namespace

// The target is tried before the item; a null one fails its cast and falls through to the next
// choice.
Thing& mixerOf(const Cast& cast) {
  if (dynamic_cast<HandMixer*>(cast.targetOrNull)) return *cast.targetOrNull;
  if (dynamic_cast<HandMixer*>(cast.itemOrNull)) return *cast.itemOrNull;
  // A press on the bowl that it stands in.
  return cast.worktop.thing<HandMixer>("blender");
}

// A mixer not standing in a vessel, such as one still on its way there, leaves the target as the
// bowl.
Thing& bowlOfMixer(const Cast& cast) {
  Thing* bowl = mixerOf(cast).holder();
  if (dynamic_cast<Vessel*>(bowl)) return *bowl;
  return cast.target<Vessel>();
}

Choice mixerOrItsBowl(std::vector<Target> bowls) {
  bowls.insert(bowls.begin(), Target{"blender", "blender"});
  return Choice::among(bowls).openWhile([](Thing& thing) {
    if (dynamic_cast<HandMixer*>(&thing)) return true;
    return std::ranges::any_of(thing.guests(),
                               [](const Thing* guest) { return dynamic_cast<const HandMixer*>(guest); });
  });
}

Move recapTheBottle() {
  return {7, [](Motion& motion, const Cast& cast) {
            motion.perform(0, 1, recap(), {cast.worktop, cast.itemOrNull, cast.itemOrNull});
          }};
}

bool hasRoomForASpoonful(Thing& vessel) {
  const Vessel* bowl = asVessel(vessel);
  // The limit is 0.63, midway between one spoonful (0.42) and two (0.84), so small rounding in the
  // level cannot change the answer.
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
