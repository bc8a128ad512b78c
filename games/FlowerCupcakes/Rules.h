#pragma once

#include "kitchen/level/LevelRules.h"

namespace flower {

constexpr stage::Colour glowGreen = stage::rgb(0x00ff00);

/// What the four levels have in common. Level 3 draws its highlight a little wider.
inline kitchen::LevelRules levelRules(int seconds, int endDelay, int bonusFactor, float glowWidth = 9) {
  return {.room = "FlowerCupcakes/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = endDelay,
          .bonusFactor = bonusFactor,
          .glow = stage::Glow{glowGreen, glowWidth, 10, 3},
          .choiceGlow = stage::Glow{glowGreen, 12, 12, 3.5},
          .soundToggle = true};
}

}  // namespace flower
