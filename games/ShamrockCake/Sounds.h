/*
 * Numbers the sound effects from 0, in the order listed.
 */
#pragma once

namespace shamrock {

enum Effect { SOUND_CLICK, SOUND_CUT, SOUND_FRY, SOUND_MIXER, SOUND_BREAKINGSOUND, SOUND_MIXINGSOUND };

}  // namespace shamrock
