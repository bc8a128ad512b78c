#pragma once

namespace redvelvet {

/// Effect 1 is never filled.
enum Effect { SOUND_CLICK = 0, SOUND_MIX = 2, SOUND_BREAK = 3, SOUND_WATER = 4, SOUND_MIX1 = 5 };

}  // namespace redvelvet
