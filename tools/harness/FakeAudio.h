#pragma once

#include <vector>

#include "platform/AppFolder.h"
#include "stage/Clock.h"
#include "stage/services/Audio.h"

namespace harness {

/// Records what is played. A sound lasts as long as its real recording, on the simulated clock.
class FakeAudio final : public stage::Audio {
 public:
  /// One playing of a sound.
  struct Play {
    std::string file;
    /// As it was asked for: the table's volume times the gain.
    float volume = 1;
    /// What comes out: the volume times the asset's level, at most 1, and 0 while silenced.
    float heard = 1;
    bool looping = false;
    bool playing = true;
  };

  explicit FakeAudio(const platform::AppFolder& folder) : folder_(folder) {}

  /// Every play since the start, oldest first.
  std::vector<Play> history() const;
  /// Those that are still running.
  std::vector<Play> channels() const;
  /// The newest running play of this recording.
  std::optional<Play> channel(const std::string& file) const;
  int timesPlayed(const std::string& file) const;
  bool silenced() const { return silenced_; }

  /// Throws MissingAsset if there is no such recording.
  std::unique_ptr<stage::Channel> play(const stage::SoundAsset& asset, int repeats, float volume) override;
  void stopAll() override;
  void setSilenced(bool silenced) override { silenced_ = silenced; }

 private:
  struct Voice;
  class VoiceChannel;

  const platform::AppFolder& folder_;
  std::vector<std::shared_ptr<Voice>> voices_;
  bool silenced_ = false;
};

}  // namespace harness
