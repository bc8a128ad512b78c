#pragma once

#include <memory>
#include <string>

namespace stage {

/// One playing of a sound. Forgetting a channel does not stop it.
class Channel {
 public:
  virtual ~Channel() = default;

  virtual void setVolume(float volume) = 0;
  virtual void stop() = 0;
  /// False once it has ended or was stopped.
  virtual bool playing() const = 0;
};

/// A recording, and the level at which a volume of 1 plays it. A level below 1 leaves room for volumes above 1.
struct SoundAsset {
  /// "click" is assets/sound/click.ogg in the app's folder.
  std::string file;
  float level = 1;
};

class Audio {
 public:
  virtual ~Audio() = default;

  /// Plays it from its start, and `repeats` times more. Null if no channel is to be had.
  virtual std::unique_ptr<Channel> play(const SoundAsset& asset, int repeats, float volume) = 0;
  virtual void stopAll() = 0;
  /// While this is set every channel runs on unheard, whatever its volume.
  virtual void setSilenced(bool silenced) = 0;
};

}  // namespace stage
