/*
 * Numbers the sound effects that the banana cake's levels name.
 */
#pragma once

namespace banana {

enum Effect { SOUND_CLICK, SOUND_MIX1, SOUND_MIX, SOUND_BREAK };

}  // namespace banana
