#pragma once

#include "kitchen/level/Level.h"

namespace shamrock {

// Where things stand around the oven.
constexpr kitchen::Pose ovenSpot{626, 306};
constexpr kitchen::Pose panelSpot{260, 438};
constexpr kitchen::Pose mittsSpot{610, 424, 1.2};
constexpr kitchen::Pose timerSpot{412, 314};
/// Just above the timer.
constexpr kitchen::Point countSpot{412, 232};
/// Where the emptied mixing bowl is put out of the way.
constexpr kitchen::Pose bowlAside{104, 306, 0.62};

/// Levels 1 and 2 begin alike: "ovenDoor" is set to 325 on its panel "ovenButton" and switched on.
void preheatTheOven(kitchen::Level& level);

}  // namespace shamrock
