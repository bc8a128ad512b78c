/*
 * Opens the default sound device and has SDL call the mixer for samples, or switches the mixer off
 * when none opens. A device number of 0 marks that failure throughout.
 */
#include "platform/Speaker.h"

#include "platform/QuietLibraries.h"

namespace platform {

// The device keeps the mixer's address, so the mixer must outlive the speaker.
Speaker::Speaker(Mixer& mixer, const Warn& warn) {
  open(mixer);
  if (device_ != 0) {
    SDL_PauseAudioDevice(device_, SDL_FALSE);
  } else {
    mixer.switchOff();
    warn(std::string("There is no sound device, so the app is silent: ") + SDL_GetError());
  }
}

Speaker::~Speaker() {
  // Closed before `audio_` is destroyed, which quits the subsystem.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speaker::open(Mixer& mixer) {
  const QuietLibraries quiet;
  if (!audio_.emplace(SDL_INIT_AUDIO).started()) return;
  const auto fill = [](void* source, Uint8* buffer, int bytes) {
    // SDL counts bytes, the mixer floats: 8192 bytes are 2048 floats.
    static_cast<Mixer*>(source)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
  };
  const SDL_AudioSpec wanted{.freq = Voice::sampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = 1024,
                             .callback = fill,
                             .userdata = &mixer};
  device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
}

}  // namespace platform
