#pragma once

#include "kitchen/worktop/Motion.h"

namespace kite {

/// The knife is slid under the rim of the pan that lies upturned on a cake, the pan comes off, and the knife goes
/// back to its place.
kitchen::Move priseThePanOff();

}  // namespace kite
