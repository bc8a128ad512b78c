#pragma once

#include "kitchen/level/LevelRules.h"

namespace redvelvet {

/// What the four levels have in common: 1500 points each, and ten for every second left.
inline kitchen::LevelRules levelRules(int seconds) {
  return {.room = "RedVelvetCupcake/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = 31,
          .bonusFactor = 10,
          .pointsPerAction = 0,
          .fixedPoints = 1500,
          .tooltips = {.hidesOnPress = false},
          .rollOutReleases = true};
}

}  // namespace redvelvet
