#pragma once

#include <string>

#include "kitchen/level/LevelRules.h"

namespace cupcakes {

/// What the four levels have in common: 1500 points each, a bonus for every second left, and things carried tap by
/// tap, put down where the carried one overlaps its place.
inline kitchen::LevelRules levelRules(int seconds, std::string room = "Cupcakes/room") {
  return {.room = std::move(room),
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = 31,
          .bonusFactor = 10,
          .pointsPerAction = 0,
          .fixedPoints = 1500,
          .tooltips = {.hidesOnPress = false},
          .carrying = kitchen::Carrying::tapTap,
          .tapDropsOnOverlap = true};
}

}  // namespace cupcakes
