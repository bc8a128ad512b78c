#pragma once

namespace oreo {

/// The effects, by the game's own numbers; slot 3 is kept empty.
enum Effect { SOUND_CLICK, SOUND_MIXING, SOUND_WATER, SOUND_CUT, SOUND_BREAK, SOUND_SCORE, SOUND_MIXER };

}  // namespace oreo
