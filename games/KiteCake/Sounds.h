/*
 * Numbers the sound effects from 0 in listed order, so one put in between shifts those after it.
 */
#pragma once

namespace kite {

enum Effect { SOUND_CLICK, SOUND_MIXING, SOUND_MIXER, SOUND_CUT, SOUND_BREAK };

}  // namespace kite
