#pragma once

#include "kitchen/props/Coat.h"
#include "kitchen/worktop/Motion.h"

/// Working with a Spatula, which is the item. It stays in the air, ready for the next stroke.
namespace kitchen {

/// Loads it from the target, a Vessel, whose level sinks by `amount`.
Move scoopFrosting(float amount = 0.22F);
/// Spreads its load on the target, a Cake. The sponge shows through a coat that is less than 1 thick. What is
/// left on the blade afterwards is `loadLeft` of what was on it.
Move spread(Coat::Zone zone, float thickness = 1, float loadLeft = 0);
/// As `spread`, but while a finger is held down ahead of the blade the blade keeps up with it, so that the frosting
/// goes on where the finger goes; the motion's own progress brings it the rest of the way.
Move spreadByHand(Coat::Zone zone, float thickness = 1);
/// Dabs its load round the rim of the target, a Cake, in swirls.
Move dabSwirls(int count = 14);

}  // namespace kitchen
