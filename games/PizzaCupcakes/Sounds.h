/*
 * Numbers the sound effects from 0, for the sound table and the levels.
 */
#pragma once

namespace pizza {

enum Effect {
  SOUND_CLICK,
  SOUND_CUT,
  SOUND_FRY,
  SOUND_MIXER,
  SOUND_BREAKINGSOUND,
  SOUND_MIXINGSOUND,
  SOUND_CLOCK,
  SOUND_CLOCK1,
  SOUND_WATER,
  SOUND_WRONG,
  SOUND_RIGHT
};

}  // namespace pizza
