/*
 * Pulls sound out of the Mixer by hand, a buffer at a time, and judges it by its samples, with no
 * audio device needed. Every call to listen or peak uses up the sound it returns, so the order of
 * calls is the passing of time.
 */
#include "platform/Mixer.h"

#include <gmock/gmock.h>

#include "platform/Speaker.h"

namespace {

struct MixerTest : testing::Test {
  /// The recording "clockTick" lasts one second.
  static constexpr size_t second = size_t{2} * platform::Voice::sampleRate;

  platform::AppFolder folder{QUILLORA_APP_DIR};
  platform::Mixer mixer{folder};

  std::vector<float> listen(size_t samples = second) {
    std::vector<float> sound(samples);
    mixer.mix(sound);
    return sound;
  }
  float peak() { return std::ranges::max(listen()); }
};

TEST_F(MixerTest, RepeatsFollowOnTheVeryNextSampleAndThenTheChannelEnds) {
  // One repeat means two playings: two seconds of sound, then silence in the third.
  const auto channel = mixer.play({"clockTick"}, 1, 1);
  const std::vector<float> first = listen();
  EXPECT_GT(std::ranges::max(first), 0.1);
  // Only the first playing swells in.
  const std::vector<float> repeat = listen();
  // Counted in samples, two a frame. Past the swell both playings must match exactly, so even one
  // sample of gap fails.
  const auto onset = 2 * platform::Voice::onsetFrames;
  EXPECT_TRUE(std::equal(first.begin() + onset, first.end(), repeat.begin() + onset));
  EXPECT_EQ(peak(), 0);
  EXPECT_FALSE(channel->playing());
}

TEST_F(MixerTest, ALoopThatStartsFarFromSilenceSwellsInWithoutAStep) {
  // This tune's first sample carries on from its last, above a tenth of full scale.
  mixer.play({"banana"}, 0, 1);
  const std::vector<float> start = listen(4 * platform::Voice::onsetFrames);
  float step = std::abs(start[0]);
  // Samples of both ears alternate, so the one before in the same ear is two back.
  for (size_t i = 2; i < start.size(); ++i) step = std::max(step, std::abs(start[i] - start[i - 2]));
  EXPECT_LT(step, 0.01);
  // The swell must end at the tune's real loudness; plain silence would pass the check above.
  EXPECT_GT(std::abs(start[2 * platform::Voice::onsetFrames]), 0.05);
}

TEST_F(MixerTest, VolumeTimesLevelSetsTheLoudnessAndASilencedChannelRunsOn) {
  mixer.play({"clockTick"}, 0, 1);
  const float full = peak();
  // The level 0.125 times the volume 4 gives half. The 99 repeats keep the channel sounding
  // through all that follows.
  const auto channel = mixer.play({"clockTick", 0.125F}, 99, 4);
  EXPECT_NEAR(peak(), full / 2, 1e-4);

  // Each change fades in over one buffer.
  const auto settledPeak = [this] { return listen(), peak(); };
  mixer.setSilenced(true);
  // Set while silenced, the volume shows later: 0.125 times 2 is a quarter.
  channel->setVolume(2);
  EXPECT_EQ(settledPeak(), 0);
  mixer.setSilenced(false);
  EXPECT_NEAR(settledPeak(), full / 4, 1e-4);
  mixer.stopAll();
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(settledPeak(), 0);
}

TEST_F(MixerTest, AMissingRecordingIsAnErrorButAMissingDeviceIsOneWarning) {
  EXPECT_THROW(mixer.play({"noSuchSound"}, 0, 1), stage::MissingAsset);

  // The override priority wins over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
  int warnings = 0;
  const platform::Speaker speaker(mixer, [&](auto) { ++warnings; });
  EXPECT_EQ(mixer.play({"click"}, 0, 1), nullptr);
  EXPECT_EQ(warnings, 1);
}

}  // namespace
