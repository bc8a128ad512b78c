/*
 * Gives the levels one set of rules, so that they differ only in what they pass in. For instance,
 * 120 seconds at 31 ticks a second come to 3720 ticks.
 */
#pragma once

#include "kitchen/level/LevelRules.h"

namespace shamrock {

constexpr stage::Colour glowGreen = stage::rgb(0x00ff00);

/// What the four levels have in common.
inline kitchen::LevelRules levelRules(int seconds, int endDelay, bool soundToggle,
                                      kitchen::TooltipRules tooltips = {}) {
  return {.room = "ShamrockCake/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = endDelay,
          .bonusFactor = 10,
          .glow = stage::Glow{glowGreen, 9, 10, 3},
          .choiceGlow = stage::Glow{glowGreen, 12, 12, 3.5},
          .tooltips = tooltips,
          .soundToggle = soundToggle};
}

}  // namespace shamrock
