#pragma once

#include "kitchen/level/Offer.h"
#include "tools/harness/Rig.h"

namespace player {

/// Makes the gesture that a level asks for, on one of its spots. No time passes.
void perform(harness::Rig& rig, kitchen::Offer::Gesture gesture, const stage::Rect& area);

/// Lets the button up where the pointer is, if it is down.
void lift(harness::Rig& rig);

}  // namespace player
