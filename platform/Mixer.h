#pragma once

#include <mutex>
#include <vector>

#include "platform/AppFolder.h"
#include "platform/Voice.h"
#include "stage/services/Audio.h"

namespace platform {

/// Sums the sounds that are playing. `mix` may be called from another thread.
class Mixer final : public stage::Audio {
 public:
  explicit Mixer(const AppFolder& folder) : folder_(folder) {}

  std::unique_ptr<stage::Channel> play(const stage::SoundAsset& asset, int repeats, float volume) override;
  void stopAll() override;
  void setSilenced(bool silenced) override { silenced_ = silenced; }

  /// Fills the buffer with the next samples, left and right in turn.
  void mix(std::span<float> stereo);
  /// Nothing will ever call `mix`, so from now on no channel is to be had.
  void switchOff() { off_ = true; }

 private:
  const AppFolder& folder_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::atomic<bool> silenced_ = false;
  bool off_ = false;
};

}  // namespace platform
