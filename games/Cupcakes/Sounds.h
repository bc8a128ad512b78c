/*
 * Names the sound effects shared by the sound table and levels.
 */
#pragma once

namespace cupcakes {

enum Effect { SOUND_CLICK, SOUND_MIX1, SOUND_MIX, SOUND_MILK, SOUND_BEAT };

}  // namespace cupcakes
