#pragma once

#include "kitchen/level/Level.h"

namespace pumpkin {

// Where things stand around the oven.
constexpr kitchen::Pose ovenSpot{626, 306};
constexpr kitchen::Pose panelSpot{250, 438};
/// The panel, smaller, leaves room on the counter for a rack.
constexpr kitchen::Pose ovenSidePanel{196, 440, 0.76F};
/// Just above the panel, where the bake count shows.
constexpr kitchen::Point countSpot{404, 320};

/// Levels 1 and 2 begin alike: "oven" is set to 350 on its panel "ovenButton" and switched on. The digits earn
/// nothing; switching on earns the level's points.
void preheatTheOven(kitchen::Level& level);

}  // namespace pumpkin
