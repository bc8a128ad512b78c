#pragma once

#include "kitchen/level/Level.h"

namespace shamrock {

/// Where the oven stands, and its panel when that is seen close up.
constexpr kitchen::Pose ovenSpot{600, 306};
constexpr kitchen::Pose panelSpot{250, 438};
constexpr kitchen::Pose mittsSpot{610, 424, 1.2};
/// The bake is counted down here, beside the window.
constexpr kitchen::Point bakeCountSpot{410, 230};

/// Levels 1 and 2 begin alike: "ovenDoor" is set to 325 on its panel "ovenButton" and switched on.
void preheatTheOven(kitchen::Level& level);

}  // namespace shamrock
