#pragma once

#include "kitchen/level/LevelRules.h"

namespace apple {

constexpr stage::Colour glowGreen = stage::rgb(0x00ff00);

/// What the four levels have in common: a dial of 180 steps, carrying tap by tap, and the running score.
inline kitchen::LevelRules levelRules(int ticksPerStep, int bonusFactor, int opensAfter, float glowBlur = 10,
                                      float glowStrength = 3) {
  return {.room = "AppleCake/room",
          .seconds = 180,
          .ticksPerSecond = ticksPerStep,
          .dial = true,
          .opensAfter = opensAfter,
          .endDelayMilliseconds = 1600,
          .bonusFactor = bonusFactor,
          .glow = stage::Glow{glowGreen, glowBlur, glowBlur, glowStrength},
          .choiceGlow = stage::Glow{glowGreen, 10, 10, 3},
          .carrying = kitchen::Carrying::tapTap,
          .soundToggle = true,
          .showsScore = true};
}

}  // namespace apple
