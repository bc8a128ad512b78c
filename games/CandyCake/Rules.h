#pragma once

#include "kitchen/level/LevelRules.h"

namespace candy {

constexpr stage::Colour glowGreen = stage::rgb(0x00ff00);
/// The hint box plays in over its frames 2 to 56.
constexpr int hintBoxTicks = 55;

/// What the four levels have in common: the clock, the green glows and the sound toggle.
inline kitchen::LevelRules levelRules(int seconds, int bonusFactor, kitchen::TooltipRules tooltips = {}) {
  return {.room = "CandyCake/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .bonusFactor = bonusFactor,
          .glow = stage::Glow{glowGreen, 9, 10, 3},
          .choiceGlow = stage::Glow{glowGreen, 10, 10, 3},
          .tooltips = tooltips,
          .soundToggle = true,
          // A spatula, a spoon or the glue that a step hands over is carried as much as a thing that was taken.
          .toggleIgnoresToolsInHand = true};
}

}  // namespace candy
