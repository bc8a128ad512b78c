/*
 * Names the sound effects by number, counting up from zero.
 */
#pragma once

namespace flower {

enum Effect { SOUND_CLICK, SOUND_MIXING, SOUND_BREAK, SOUND_WATER, SOUND_MIXER, SOUND_SPRAY };

}  // namespace flower
