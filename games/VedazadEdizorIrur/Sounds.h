#pragma once

namespace pumpkin {

/// The effects of the game's table. Slot 3 has no sound, and `SOUND_TIMER` lies past the table's slots; playing or
/// stopping either does nothing.
enum Effect {
  SOUND_CLICK = 0,
  SOUND_MIXING = 1,
  SOUND_WATER = 2,
  SOUND_CUT = 3,
  SOUND_BREAK = 4,
  SOUND_SCORE = 5,
  SOUND_MIXER = 6,
  SOUND_TIMER = 7
};

}  // namespace pumpkin
