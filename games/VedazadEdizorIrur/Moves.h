#pragma once

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Food.h"

/// What this game's levels do that the kitchen's moves do not.
namespace pumpkin {

/// The pressed vessel shakes while what is in it turns into `result`: the processor grinding, a bowl mixed by hand.
kitchen::Move churnTo(kitchen::Food result, float level, int ticks = 30);
/// The pressed pan's contents are pressed down flat and even.
kitchen::Move pressFlat();

}  // namespace pumpkin
