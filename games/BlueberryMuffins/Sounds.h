#pragma once

namespace blueberry {

// The fifth slot of the table stays empty.
enum Effect { SOUND_CLOCK, SOUND_CLOCK1, SOUND_MIX, SOUND_CLICK };

}  // namespace blueberry
