#pragma once

namespace cakepops {

/// The effect table; places 1, 2, 5 and 8 are never filled.
enum Effect {
  SOUND_CLICK = 0,
  SOUND_MIXER = 3,
  SOUND_BREAKINGSOUND = 4,
  SOUND_CLOCK = 6,
  SOUND_CLOCK1 = 7,
  SOUND_WRONG = 9,
  SOUND_RIGHT = 10,
  SOUND_SPRAY = 11
};

}  // namespace cakepops
