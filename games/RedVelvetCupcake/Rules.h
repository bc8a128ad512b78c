#pragma once

#include "kitchen/level/LevelRules.h"

namespace redvelvet {

/// A strong yellow glow on whatever is to be touched next, the same on one thing as on each of several.
inline constexpr stage::Glow glow{stage::rgb(0xffff00), 9, 10, 3};

/// What the four levels have in common: 1500 points each, and ten for every second left.
inline kitchen::LevelRules levelRules(int seconds) {
  return {.room = "RedVelvetCupcake/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = 31,
          .bonusFactor = 10,
          .pointsPerAction = 0,
          .fixedPoints = 1500,
          .glow = glow,
          .choiceGlow = glow,
          .tooltips = {.hidesOnPress = false},
          .rollOutReleases = true};
}

}  // namespace redvelvet
