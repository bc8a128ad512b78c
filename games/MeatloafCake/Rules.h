#pragma once

#include "kitchen/level/LevelRules.h"

namespace meatloaf {

constexpr stage::Colour glowGreen = stage::rgb(0x00ff00);
/// The two hint boxes play in over their frames 2 to 18 and 2 to 19.
constexpr int shortHintBox = 17;
constexpr int longHintBox = 18;

/// What the four levels have in common: the clock, the green glows, the tooltips and the sound toggle. A pointer
/// that leaves the level while it carries a thing lets it go there, as a release would.
inline kitchen::LevelRules levelRules(int seconds, int bonusFactor, int endDelay, kitchen::TooltipRules tooltips = {}) {
  return {.room = "MeatloafCake/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = endDelay,
          .bonusFactor = bonusFactor,
          .glow = stage::Glow{glowGreen, 9, 10, 3},
          .choiceGlow = stage::Glow{glowGreen, 12, 12, 3.5},
          .tooltips = tooltips,
          .rollOutReleases = true,
          .soundToggle = true};
}

}  // namespace meatloaf
