#pragma once

#include "sound/SoundController.h"
#include "stage/Clip.h"

namespace strawberry {

/// The sound of the kitchen timer while the cake bakes: it ticks, rings and falls silent, and is then gone. It
/// counts its own frames, one a tick, from when it is added.
class BakingClock final : public stage::Clip {
 public:
  static constexpr int ringsOn = 139;
  static constexpr int lastFrame = 161;

  explicit BakingClock(sound::SoundController& snd);
};

}  // namespace strawberry
