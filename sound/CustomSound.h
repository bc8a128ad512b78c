#pragma once

#include <memory>

#include "stage/services/Audio.h"

namespace sound {

/// A music or an effect that remembers its gain, whether it loops, and the channel of its last play.
class CustomSound {
 public:
  explicit CustomSound(stage::SoundAsset asset) : asset_(std::move(asset)) {}

  /// The gain, by which every volume is multiplied. It may be above 1.
  void setCustomVolume(float gain = 1) { customVolumeMax = gain; }
  void setLoop(bool loop) { isLooping = loop; }

  /// `volume` is a fraction. A one-shot sound starts again; a running loop is left alone.
  void playSound(float volume);
  void stopSound();
  void setVolume(int percent);
  /// True from a play until `stopSound()`, even when the sound has ended meanwhile.
  bool hasChannel() const { return _channel != nullptr; }

 private:
  stage::SoundAsset asset_;
  std::unique_ptr<stage::Channel> _channel;
  bool isLooping = false;
  float customVolumeMax = 1;
};

}  // namespace sound
