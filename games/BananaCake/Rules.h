#pragma once

#include "kitchen/level/LevelRules.h"

namespace banana {

/// What the four levels have in common: 1500 points each, and a bonus for every second left.
inline kitchen::LevelRules levelRules(int seconds, kitchen::TooltipRules tooltips = {.hidesOnPress = false}) {
  return {.room = "BananaCake/room",
          .seconds = seconds,
          .ticksPerSecond = 25,
          .endDelay = 31,
          .bonusFactor = 10,
          .pointsPerAction = 0,
          .fixedPoints = 1500,
          .tooltips = tooltips,
          .rollOutReleases = true};
}

}  // namespace banana
