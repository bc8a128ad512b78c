#pragma once

#include "kitchen/level/LevelRules.h"

namespace peanut {

constexpr stage::Colour glowYellow = stage::rgb(0xffff00);
constexpr stage::Colour chocolateSponge = stage::rgb(0x6b3a24);
constexpr stage::Colour chocolateBatter = stage::rgb(0x5a2e1c);
constexpr stage::Colour peanutFrosting = stage::rgb(0xe0a866);
constexpr stage::Colour chocolateGlaze = stage::rgb(0x3f1f12);

/// What the four levels have in common: each runs 130 seconds, and stores its result 31 ticks after its last frame.
inline kitchen::LevelRules levelRules(int bonusFactor) {
  return {.room = "ChocolatePeanutButterCake/room",
          .seconds = 130,
          .ticksPerSecond = 31,
          .endDelay = 31,
          .bonusFactor = bonusFactor,
          .glow = stage::Glow{glowYellow, 9, 10, 3},
          .choiceGlow = stage::Glow{glowYellow, 12, 12, 3.5},
          .rollOutReleases = true,
          .soundToggle = true};
}

}  // namespace peanut
