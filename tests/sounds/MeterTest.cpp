#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "tools/meter/Loudness.h"
#include "tools/meter/Seam.h"

namespace {

constexpr int rate = 44100;

/// A stereo recording with the same samples in both channels, `wave` giving the sample at each second.
meter::Recording made(double seconds, const std::function<double(double)>& wave) {
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(wave(static_cast<double>(i) / rate));
  return {rate, {samples, samples}};
}

double tone(double time, double hertz, double level) { return level * std::sin(2 * std::numbers::pi * hertz * time); }

TEST(Meter, LoudnessIsThatOfTheLoudPartsOfARecording) {
  // A tone of one tenth of full scale in both channels is -20 LUFS. Silence, and whatever lies more than 10 LU under
  // the rest, is left out; the three blocks across the edge count with 3/4, 1/2 and 1/4 of the tone.
  const auto steady = [](double t) { return tone(t, 997, 0.1); };
  EXPECT_NEAR(meter::integratedLoudness(made(3, steady)), -20, 0.05);
  EXPECT_NEAR(meter::integratedLoudness(made(6, [&](double t) { return t < 3 ? steady(t) : 0; })), -20.22, 0.02);
  EXPECT_NEAR(meter::integratedLoudness(made(6, [&](double t) { return t < 3 ? steady(t) : steady(t) / 100; })), -20.22,
              0.02);
  // The weighting hears little of a deep hum, and more of a high whistle than of the middle.
  EXPECT_LT(meter::integratedLoudness(made(3, [](double t) { return tone(t, 30, 0.1); })), -25);
  EXPECT_NEAR(meter::integratedLoudness(made(3, [](double t) { return tone(t, 6000, 0.1); })), -16.7, 0.4);
  // A click shorter than a block is measured as if silence followed it.
  EXPECT_NEAR(meter::integratedLoudness(made(0.1, steady)), -20 + 10 * std::log10(0.25), 0.2);
  EXPECT_EQ(meter::integratedLoudness(made(1, [](double) { return 0; })), -INFINITY);
}

TEST(Meter, TruePeakFindsTheCrestBetweenTheSamples) {
  // A quarter of the rate, a turn of 45 degrees off: every sample falls on 0.707 of the crest.
  const meter::Recording shifted =
      made(1, [](double t) { return 0.5 * std::sin(2 * std::numbers::pi * rate / 4 * t + std::numbers::pi / 4); });
  EXPECT_NEAR(meter::samplePeak(shifted), 0.5 * std::sqrt(0.5), 1e-3);
  EXPECT_NEAR(meter::truePeak(shifted), 0.5, 0.01);
}

TEST(Meter, ASeamIsCleanOnlyWhereTheEndFlowsIntoTheStart) {
  // The seam falls on a crest of the hum, where its own steps are smallest.
  const auto hum = [](double t) { return 0.5 * std::cos(2 * std::numbers::pi * 100 * t); };
  // A tick every quarter second, swelling and fading over 50 ms, with rests between.
  const auto ticks = [](double t) {
    const double phase = std::fmod(t, 0.25);
    return phase < 0.05 ? std::pow(std::sin(std::numbers::pi * phase / 0.05), 2) * tone(t, 1000, 0.5) : 0;
  };
  struct Case {
    const char* what = "";
    meter::Recording recording;
    bool clicks = false;
    bool gapped = false;
    bool cuts = false;
  };
  const Case cases[] = {
      {"whole periods", made(1, hum), false, false, false},
      {"ended mid-period", made(1.0025, hum), true, false, false},
      {"loud to the end, then a quiet start", made(1, [&](double t) { return t < 0.1 ? hum(t) / 30 : hum(t); }), true,
       false, true},
      {"a rhythm's own rests", made(1, ticks), false, false, false},
      {"a rest longer than the rhythm's", made(1.1, [&](double t) { return t < 1 ? ticks(t) : 0; }), false, true,
       false},
  };
  for (const Case& c : cases) {
    const meter::Seam seam = meter::seamOf(c.recording);
    EXPECT_EQ(seam.clicks(), c.clicks) << c.what;
    EXPECT_EQ(seam.gapped(), c.gapped) << c.what;
    EXPECT_EQ(seam.cuts(), c.cuts) << c.what;
  }
}

}  // namespace
