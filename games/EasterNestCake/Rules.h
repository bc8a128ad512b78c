/*
 * Holds the colours and rules that the cooking levels share, so that a level passes only what sets
 * it apart.
 */
#pragma once

#include "kitchen/level/LevelRules.h"

namespace easter {

constexpr stage::Colour glowYellow = stage::rgb(0xffff00);
constexpr stage::Colour lemonBatter = stage::rgb(0xffe27a);

/// What the three cooking levels have in common.
inline kitchen::LevelRules levelRules(int seconds, int bonusFactor, std::array<int, 4> starSteps, stage::Glow glow,
                                      bool soundToggle, kitchen::TooltipRules tooltips = {}) {
  // The choice glow stays the same whatever `glow` a level passes, and the tick rate matches the
  // shop's.
  return {.room = "EasterNestCake/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .bonusFactor = bonusFactor,
          .starSteps = starSteps,
          .glow = glow,
          .choiceGlow = stage::Glow{glowYellow, 12, 12, 3.5},
          .tooltips = tooltips,
          .soundToggle = soundToggle};
}

}  // namespace easter
