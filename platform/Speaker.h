#pragma once

#include "platform/Mixer.h"
#include "platform/Sdl.h"
#include "platform/Warning.h"

namespace platform {

/// Plays a mixer on the sound device. If there is none it warns once, and the app is silent.
class Speaker {
 public:
  Speaker(Mixer& mixer, const Warn& warn);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

 private:
  void open(Mixer& mixer);

  std::optional<Subsystem> audio_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform
