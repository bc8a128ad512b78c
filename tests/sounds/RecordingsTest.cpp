#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "tools/meter/Catalogue.h"
#include "tools/meter/Loudness.h"
#include "tools/meter/Seam.h"

namespace {

/// Every recording the app ships, measured once for all the tests.
class Recordings : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const meter::Listed& listed : meter::catalogue) {
      const std::string name(listed.name);
      recordings_.emplace(name, meter::readOgg(std::string(QUILLORA_APP_DIR) + "/assets/sound/" + name + ".ogg"));
    }
  }
  static void TearDownTestSuite() { recordings_.clear(); }

  // Decoded once for the suite, as every test reads them all.
  static inline std::map<std::string, meter::Recording> recordings_;  // NOLINT(*-avoid-non-const-global-variables)
};

TEST_F(Recordings, EveryRecordingThatShipsIsMeasured) {
  for (const auto& entry : std::filesystem::directory_iterator(std::string(QUILLORA_APP_DIR) + "/assets/sound")) {
    const std::string stem = entry.path().stem().string();
    EXPECT_TRUE(std::ranges::count(meter::catalogue, stem, &meter::Listed::name) == 1) << stem;
  }
}

TEST_F(Recordings, TunesAreAsLoudAsEachOtherAndEffectsSitUnderThem) {
  for (const meter::Listed& listed : meter::catalogue) {
    const std::string name(listed.name);
    const meter::Recording& recording = recordings_.at(name);
    // The mixer plays every recording at one rate, and mixes a single channel into both.
    EXPECT_EQ(recording.rate, 44100) << name;
    EXPECT_EQ(recording.channels.size(), 2U) << name;
    const double loudness = meter::integratedLoudness(recording);
    if (listed.tune) {
      EXPECT_NEAR(loudness, -16, 1) << name;
    } else {
      EXPECT_LT(loudness, -17) << name;
      EXPECT_GT(loudness, -28) << name;
    }
  }
}

TEST_F(Recordings, AnyTuneAndAnyEffectTogetherStayUnderFullScale) {
  // The mixer clamps each sample, so it is the samples' peaks that must fit, at the full volume of the book.
  double tunes = 0;
  double effects = 0;
  for (const meter::Listed& listed : meter::catalogue) {
    double& loudest = listed.tune ? tunes : effects;
    loudest = std::max(loudest, meter::samplePeak(recordings_.at(std::string(listed.name))));
  }
  EXPECT_LT(tunes + effects, 1);
}

TEST_F(Recordings, WhatLoopsFlowsOnAndWhatPlaysOnceRingsOut) {
  for (const meter::Listed& listed : meter::catalogue) {
    const std::string name(listed.name);
    const meter::Recording& recording = recordings_.at(name);
    if (!listed.loops) {
      EXPECT_LT(meter::lastLevel(recording), meter::Seam::silentLevel) << name;
      continue;
    }
    const meter::Seam seam = meter::seamOf(recording);
    EXPECT_FALSE(seam.clicks()) << name << ": a step of " << seam.step << " beside " << seam.nearbyStep;
    EXPECT_FALSE(seam.gapped()) << name << ": " << seam.silence << " ms silent";
    EXPECT_FALSE(seam.cuts()) << name << ": falls " << seam.fall << " dB";
  }
}

}  // namespace
