/*
 * Numbers the sound effects that the brownie levels play by name.
 */
#pragma once

namespace brownies {

enum Effect { SOUND_CLICK, SOUND_CUT, SOUND_MIX, SOUND_BREAK, SOUND_WATER, SOUND_MIX1 };

}  // namespace brownies
