/*
 * Plays sounds by arithmetic on the current stage's clock, so a stage must exist. play() works out
 * when a sound will end and stores a Voice; nothing runs in the background. The caller's channel
 * and the list here share that Voice, so a change through the channel shows in history(), where a
 * sound stays after it ends.
 */
#include "tools/harness/FakeAudio.h"

#include <algorithm>

#include "platform/Voice.h"
#include "stage/Stage.h"

namespace harness {
namespace {

using stage::Clock;

Clock::Time now() { return stage::current().clock().now(); }

Clock::Time lengthOf(const std::filesystem::path& recording) {
  static std::map<std::filesystem::path, Clock::Time> known;
  if (const auto found = known.find(recording); found != known.end()) return found->second;
  const double seconds = platform::Voice(recording, 0).seconds();
  // Reached only once the recording has been opened, so one that throws leaves no entry behind.
  return known[recording] = static_cast<Clock::Time>(seconds * Clock::perSecond);
}

}  // namespace

struct FakeAudio::Voice {
  stage::SoundAsset asset;
  float volume;
  bool looping;
  Clock::Time end;

  bool playing() const { return now() < end; }
};

class FakeAudio::VoiceChannel final : public stage::Channel {
 public:
  explicit VoiceChannel(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}

  void setVolume(float volume) override { voice_->volume = volume; }
  // No clock time from 0 up is before 0, so playing() turns false at once.
  void stop() override { voice_->end = 0; }
  bool playing() const override { return voice_->playing(); }

 private:
  std::shared_ptr<Voice> voice_;
};

std::unique_ptr<stage::Channel> FakeAudio::play(const stage::SoundAsset& asset, int repeats, float volume) {
  // `repeats` counts the playings after the first: a 2-second sound with 2 repeats ends 6 seconds
  // from now.
  const Clock::Time end = now() + lengthOf(folder_.sound(asset.file)) * (repeats + 1);
  voices_.push_back(std::make_shared<Voice>(Voice{asset, volume, repeats > 0, end}));
  return std::make_unique<VoiceChannel>(voices_.back());
}

void FakeAudio::stopAll() {
  for (const auto& voice : voices_) voice->end = 0;
}

std::vector<FakeAudio::Play> FakeAudio::history() const {
  std::vector<Play> plays;
  for (const auto& voice : voices_) {
    // Worked out when asked, so silencing shows on past plays too. A volume of 0.8 at a level of
    // 1.5 gives 1.2, held to 1.
    const float heard = silenced_ ? 0 : std::clamp(voice->volume * voice->asset.level, 0.0F, 1.0F);
    plays.push_back({voice->asset.file, voice->volume, heard, voice->looping, voice->playing()});
  }
  return plays;
}

std::vector<FakeAudio::Play> FakeAudio::channels() const {
  std::vector<Play> plays = history();
  std::erase_if(plays, [](const Play& play) { return !play.playing; });
  return plays;
}

std::optional<FakeAudio::Play> FakeAudio::channel(const std::string& file) const {
  std::optional<Play> newest;
  for (const Play& play : channels()) {
    // Plays come oldest first, so the last match is the newest.
    if (play.file == file) newest = play;
  }
  return newest;
}

int FakeAudio::timesPlayed(const std::string& file) const {
  return static_cast<int>(std::ranges::count(history(), file, &Play::file));
}

}  // namespace harness
