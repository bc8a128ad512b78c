/*
 * Keeps a list of shared voices: playing a sound appends one, and mixing adds them all into the
 * caller's buffer. Only the list holds a voice for longer than a call, so once it is dropped there
 * its channel falls silent and does nothing. The mutex guards the list.
 */
#include "platform/Mixer.h"

#include <algorithm>

namespace platform {
namespace {

/// Holds its voice weakly: a sound table keeps its channels long after they have ended.
class VoiceChannel final : public stage::Channel {
 public:
  VoiceChannel(const std::shared_ptr<Voice>& voice, float level) : voice_(voice), level_(level) {}

  void setVolume(float volume) override {
    if (const auto voice = voice_.lock()) voice->gain = std::clamp(volume * level_, 0.0F, 1.0F);
  }
  void stop() override {
    if (const auto voice = voice_.lock()) voice->playing = false;
  }
  bool playing() const override {
    const auto voice = voice_.lock();
    return voice && voice->playing;
  }

 private:
  std::weak_ptr<Voice> voice_;
  float level_;
};

}  // namespace

std::unique_ptr<stage::Channel> Mixer::play(const stage::SoundAsset& asset, int repeats, float volume) {
  if (off_) return nullptr;
  auto voice = std::make_shared<Voice>(folder_.sound(asset.file), repeats);
  auto channel = std::make_unique<VoiceChannel>(voice, asset.level);
  // Set before the voice joins the list, so that it is never mixed at another gain.
  channel->setVolume(volume);
  const std::scoped_lock lock(mutex_);
  // Spent voices are dropped only here, so the last ones stay until another sound is played.
  std::erase_if(voices_, [](const auto& other) { return other->spent(); });
  voices_.push_back(std::move(voice));
  return channel;
}

void Mixer::stopAll() {
  const std::scoped_lock lock(mutex_);
  for (const auto& voice : voices_) voice->playing = false;
}

void Mixer::mix(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.0F);
  const std::scoped_lock lock(mutex_);
  for (const auto& voice : voices_) voice->mixInto(stereo, silenced_);
  // Two voices at 0.8 sum to 1.6, which is held to 1.
  for (float& sample : stereo) sample = std::clamp(sample, -1.0F, 1.0F);
}

}  // namespace platform
