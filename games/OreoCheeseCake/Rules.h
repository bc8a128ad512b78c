#pragma once

#include "kitchen/level/LevelRules.h"

namespace oreo {

constexpr stage::Colour glowGreen = stage::rgb(0x00ff00);
constexpr stage::Colour glowYellow = stage::rgb(0xffff00);

struct LevelFigures {
  int seconds = 0;
  int ticksPerSecond = 0;
  int endDelay = 0;
  int bonusFactor = 0;
  stage::Colour glow = glowGreen;
};

/// What the four levels have in common; the spots of a free-order phase glow a little wider than a single thing.
inline kitchen::LevelRules levelRules(const LevelFigures& figures) {
  return {.room = "OreoCheeseCake/room",
          .seconds = figures.seconds,
          .ticksPerSecond = figures.ticksPerSecond,
          .endDelay = figures.endDelay,
          .bonusFactor = figures.bonusFactor,
          .glow = stage::Glow{figures.glow, 9, 10, 3},
          .choiceGlow = stage::Glow{glowGreen, 10, 10, 3},
          .rollOutReleases = true,
          .soundToggle = true,
          .showsScore = true};
}

}  // namespace oreo
