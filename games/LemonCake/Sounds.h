#pragma once

namespace lemon {

// The ring comes before the ticking in this table.
enum Effect { SOUND_CLOCK1, SOUND_CLOCK, SOUND_MIX, SOUND_CLICK, SOUND_MIX1 };

}  // namespace lemon
