#pragma once

namespace apple {

/// Slot 3 holds no sound.
enum Effect { SOUND_CLICK, SOUND_MIXING, SOUND_WATER, SOUND_BREAK = 4, SOUND_SCORE, SOUND_MIXER };

}  // namespace apple
