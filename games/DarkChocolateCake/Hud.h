#pragma once

#include "kitchen/level/Level.h"

namespace darkchocolate {

/// From this frame on, the points that the level has there show beside the clock. They do not count on: the level
/// shows what its cupboards earned.
void showPointsFrom(kitchen::Level& level, int frame);

}  // namespace darkchocolate
