#pragma once

#include "kitchen/level/LevelRules.h"

namespace kite {

constexpr stage::Colour glowYellow = stage::rgb(0xffff00);
/// The glow of the thing to act on; the white icing's phases also lay it on places to choose among.
constexpr stage::Glow smallGlow{glowYellow, 10, 10, 3};
/// The white icing's phases lay this one on a bottle to take, a colour still to choose, and the places for the
/// spatula.
constexpr stage::Glow largeGlow{glowYellow, 12, 12, 3.5};

constexpr stage::Colour strawberrySponge = stage::rgb(0xf9a3b4);
constexpr stage::Colour strawberryBatter = stage::rgb(0xf7b3c0);
constexpr stage::Colour icingWhite = stage::rgb(0xfffdf6);
constexpr stage::Colour icingGreen = stage::rgb(0x8fdb74);
constexpr stage::Colour icingPurple = stage::rgb(0xb58cee);
constexpr stage::Colour colourGreen = stage::rgb(0x3fae4e);
constexpr stage::Colour colourPurple = stage::rgb(0x8a4fd6);

/// What the four levels have in common: a clock of 31 ticks to the second, a yellow glow, and a roll-out off the
/// level that lets go of what is carried.
inline kitchen::LevelRules levelRules(int seconds, int endDelay, int bonusFactor) {
  return {.room = "KiteCake/room",
          .seconds = seconds,
          .ticksPerSecond = 31,
          .endDelay = endDelay,
          .bonusFactor = bonusFactor,
          .glow = smallGlow,
          .choiceGlow = largeGlow,
          .rollOutReleases = true,
          .soundToggle = true};
}

}  // namespace kite
