#pragma once

#include "kitchen/level/Level.h"

namespace flower {

constexpr kitchen::Pose ovenSpot{626, 306};
constexpr kitchen::Pose panelSpot{376, 452, 0.72};
constexpr kitchen::Point countSpot{412, 232};

/// The oven, `ovenDoor`, and its keys, `ovenButton`, in the scene that is being set out.
void placeTheOven(kitchen::Level& level);

}  // namespace flower
