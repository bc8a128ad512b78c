#pragma once

#include "kitchen/level/LevelRules.h"

namespace pumpkin {

constexpr stage::Colour glowCyan = stage::rgb(0x00ffff);
constexpr stage::Colour glowYellow = stage::rgb(0xffff00);
constexpr stage::Colour gingerCrust = stage::rgb(0xb9743c);
constexpr stage::Colour pumpkinFilling = stage::rgb(0xf3922f);
constexpr stage::Colour greenFrosting = stage::rgb(0x9bd48a);
constexpr stage::Colour creamFrosting = stage::rgb(0xfff8e8);

/// Ticks over which a level's hint box plays in, before its first action is armed.
constexpr int hintBoxTicks = 25;

/// Levels 1 and 2 count a second in 25 ticks and store their result 21 ticks after their last frame; levels 3 and 4
/// take 31 ticks for both. Every level shows its points as they are earned.
inline kitchen::LevelRules levelRules(int seconds, int ticks, int bonusFactor) {
  return {.room = "VedazadEdizorIrur/room",
          .seconds = seconds,
          .ticksPerSecond = ticks,
          .endDelay = ticks == 25 ? 21 : 31,
          .bonusFactor = bonusFactor,
          .glow = stage::Glow{glowCyan, 12, 12, 3},
          .choiceGlow = stage::Glow{glowCyan, 10, 10, 3},
          .rollOutReleases = true,
          .soundToggle = true,
          .showsScore = true};
}

}  // namespace pumpkin
