#pragma once

#include "kitchen/level/Level.h"

namespace pumpkin {

// Where things stand around the oven.
constexpr kitchen::Pose ovenSpot{626, 306};
constexpr kitchen::Pose panelSpot{250, 438};
/// Just above the panel, where the bake count shows.
constexpr kitchen::Point countSpot{250, 330};

/// Levels 1 and 2 begin alike: "oven" is set to 350 on its panel "ovenButton" and switched on. The digits earn
/// nothing; switching on earns the level's points.
void preheatTheOven(kitchen::Level& level);

}  // namespace pumpkin
