#pragma once

#include "kitchen/level/LevelRules.h"

namespace pizza {

constexpr stage::Colour glowGreen = stage::rgb(0x33ff66);
constexpr stage::Colour cheeseYellow = stage::rgb(0xffd95c);
constexpr stage::Colour pepperoniRed = stage::rgb(0xc8322a);

/// What the three cooking levels have in common: a clock second every 31 ticks, stars above 60, 50, 40 and 30
/// seconds, and a roll-out that counts as a release.
inline kitchen::LevelRules levelRules(int seconds, int endDelay, int bonusFactor) {
  return {.room = "PizzaCupcakes/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = endDelay,
          .bonusFactor = bonusFactor,
          .starSteps = {60, 50, 40, 30},
          .glow = stage::Glow{glowGreen, 10, 10, 3},
          .choiceGlow = stage::Glow{glowGreen, 12, 12, 3.5},
          // The pointer leaving the level lets go of what it carries.
          .rollOutReleases = true,
          .soundToggle = true};
}

}  // namespace pizza
