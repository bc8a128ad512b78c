#pragma once

#include "kitchen/level/LevelRules.h"

namespace darkchocolate {

constexpr stage::Colour glowGreen = stage::rgb(0x00ff00);

/// What the four levels have in common.
inline kitchen::LevelRules levelRules(int seconds, int bonusFactor) {
  return {.room = "DarkChocolateCake/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          // The last frame ends the level on the tick that it is reached.
          .bonusFactor = bonusFactor,
          .glow = stage::Glow{glowGreen, 10, 10, 3},
          .choiceGlow = stage::Glow{glowGreen, 10, 10, 3},
          .rollOutReleases = true,
          .soundToggle = true};
}

/// The two-second wait after the last shelf phase, and the like.
inline constexpr int twoSeconds = 1000;

}  // namespace darkchocolate
