#pragma once

#include "kitchen/game/GameRoot.h"

namespace kitchen {

/// The sound toggle, in the top right corner. Frame 1 shows that sound is on, frame 2 that it is off.
class SoundSymbol final : public stage::Clip {
 public:
  explicit SoundSymbol(GameRoot& game);

 private:
  /// The press itself may end a carry, so the click cannot tell that there was one.
  bool pressedWhileCarrying_ = false;
};

}  // namespace kitchen
