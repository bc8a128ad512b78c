#pragma once

#include "kitchen/level/LevelRules.h"

namespace cakepops {

constexpr stage::Colour glowGreen = stage::rgb(0x00ff00);
constexpr stage::Colour strawberryBatter = stage::rgb(0xf7a3b8);

/// What the three cooking levels have in common: 31 ticks to a second, stars from the seconds left over 60, 50, 40
/// and 30, and an item's name only under a frame label that names one. The result is stored `endDelay` ticks after
/// the last frame, the clock running on meanwhile. Of several like things to choose from (eggs, sticks, balls, pops,
/// flowers), each glows as the one thing does, but with an even blur in every level. Moving off the level lets go
/// of what is carried, there.
inline kitchen::LevelRules levelRules(int seconds, int endDelay, int bonusFactor, float glowBlur = 10,
                                      bool releaseHidesName = false) {
  return {.room = "ZadezudIzoDireRire/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = endDelay,
          .bonusFactor = bonusFactor,
          .starSteps = {60, 50, 40, 30},
          .glow = stage::Glow{glowGreen, glowBlur, 10, 3},
          .choiceGlow = stage::Glow{glowGreen, 10, 10, 3},
          .tooltips = {.hidesUnderOtherLabels = true, .hidesOnRelease = releaseHidesName},
          .rollOutReleases = true,
          .soundToggle = true};
}

}  // namespace cakepops
