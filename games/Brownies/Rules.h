#pragma once

#include <string>

#include "kitchen/level/LevelRules.h"

namespace brownies {

/// What the four levels have in common: 1500 points each, 10 more for every second left on a clock whose second is
/// 31 ticks, an end of 21 ticks, and things carried tap by tap, put down where the carried one overlaps its place.
inline kitchen::LevelRules levelRules(int seconds, std::string room = "Brownies/room") {
  return {.room = std::move(room),
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = 21,
          .bonusFactor = 10,
          .pointsPerAction = 0,
          .fixedPoints = 1500,
          .tooltips = {.hidesOnPress = false},
          .carrying = kitchen::Carrying::tapTap,
          .tapDropsOnOverlap = true,
          .soundToggle = true};
}

}  // namespace brownies
