#pragma once

#include <string>
#include <vector>

#include "sound/SoundController.h"
#include "stage/Clip.h"

namespace kitchen {

/// When a kitchen timer's sounds come, in its own frames, one a tick from when it is added.
struct TimerSoundFrames {
  /// The effects of the ticking, which loops, and of the ring.
  int tick;
  int ring;
  /// The frames that ask for the ticking. A ticking that still runs is left alone when it is asked for again.
  std::vector<int> ticksOn;
  /// The ring first silences every other effect.
  int ringsOn;
  int lastFrame;
  /// Whether the last frame cuts the ring off too.
  bool silentAtEnd = false;
};

/// The sound of a kitchen timer while a thing bakes or chills: it ticks, then rings alone, and is gone. As a part of
/// the level, it ends with it.
class TimerSound final : public stage::Clip {
 public:
  TimerSound(std::string name, sound::SoundController& snd, const TimerSoundFrames& frames);
};

}  // namespace kitchen
