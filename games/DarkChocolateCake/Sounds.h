/*
 * Numbers the game's sounds, counting up from 0 in list order.
 */
#pragma once

namespace darkchocolate {

enum Effect {
  SOUND_CLICK,
  SOUND_MIXING,
  SOUND_MIXER,
  SOUND_CUT,
  SOUND_BREAK,
  SOUND_SPRAY,
  SOUND_RIGHT,
  SOUND_WRONG,
  SOUND_DOOR,
  SOUND_CHEERS
};

}  // namespace darkchocolate
