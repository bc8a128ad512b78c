#pragma once

#include "sound/SoundController.h"
#include "stage/Clip.h"

namespace peanut {

/// The sound of the clock that runs while the cake chills: it ticks, then stops every other effect and rings once,
/// and is gone. It counts its own frames, one a tick, from when it is added; as a part of the level, it ends with it.
class FridgeClock final : public stage::Clip {
 public:
  static constexpr int ringsOn = 82;
  static constexpr int lastFrame = 93;

  explicit FridgeClock(sound::SoundController& snd);
};

}  // namespace peanut
