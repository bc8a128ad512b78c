/*
 * Measures how a recording sounds when its end runs straight into its start. Samples are read
 * through a wrapping index, so a window with a negative start covers the end of the recording, and
 * one loop can cross the seam. Jumps between neighbouring samples, levels of short windows and
 * runs of silent stretches fill the Seam, whose own methods pass judgement on them.
 */
#include "tools/meter/Seam.h"

#include <algorithm>
#include <cmath>

#include "tools/meter/Loudness.h"

namespace meter {
namespace {

/// Sample `at` of the recording played over and over: -1 is the last sample.
float looped(const std::vector<float>& channel, long at) {
  const auto size = static_cast<long>(channel.size());
  // The remainder keeps the sign of `at`, so the size is added and the remainder taken again: of
  // 1000 samples, -1 gives -1, then 999. An empty channel would divide by zero.
  return channel[static_cast<size_t>(((at % size) + size) % size)];
}

/// The mean level of all channels over `length` samples from `first`, which may be negative.
double levelOf(const Recording& recording, long first, long length) {
  double sum = 0;
  for (const auto& channel : recording.channels)
    for (long at = first; at < first + length; ++at)
      sum += static_cast<double>(looped(channel, at)) * looped(channel, at);
  // The squares are averaged over all the channels before the root, so one loud channel among
  // silent ones still counts.
  return decibels(std::sqrt(sum / static_cast<double>(length * static_cast<long>(recording.channels.size()))));
}

long samplesIn(const Recording& recording, double milliseconds) {
  // Half the recording is the limit, so that a window before the seam and one after it never
  // overlap. The clamp needs at least two frames, which both callers check first.
  return std::clamp(static_cast<long>(milliseconds * recording.rate / 1000), 1L,
                    static_cast<long>(recording.frames() / 2));
}

/// Which 5 ms stretches of the recording are silent, from its start to its end.
std::vector<bool> hushes(const Recording& recording, long stride) {
  std::vector<bool> silent;
  // A remainder shorter than one stride at the end is not looked at.
  for (long first = 0; first + stride <= static_cast<long>(recording.frames()); first += stride)
    silent.push_back(levelOf(recording, first, stride) < Seam::silentLevel);
  return silent;
}

}  // namespace

Seam seamOf(const Recording& recording) {
  Seam seam;
  if (recording.frames() < 2) return seam;
  const auto ms = [&](double milliseconds) { return samplesIn(recording, milliseconds); };
  for (const auto& channel : recording.channels) {
    seam.step = std::max(seam.step, static_cast<double>(std::abs(looped(channel, 0) - looped(channel, -1))));
    // The pair at 0 is the seam itself, already in `step`; counting it here would keep a click
    // from ever standing out.
    for (long at = -ms(10); at < ms(10); ++at)
      if (at != 0)
        seam.nearbyStep =
            std::max(seam.nearbyStep, static_cast<double>(std::abs(looped(channel, at) - looped(channel, at - 1))));
  }
  seam.endLevel = levelOf(recording, -ms(50), ms(50));
  seam.startLevel = levelOf(recording, 0, ms(50));
  seam.fall = levelOf(recording, -ms(10), ms(10)) - levelOf(recording, 0, ms(10));

  const long stride = ms(5);
  const std::vector<bool> silent = hushes(recording, stride);
  const auto leading = std::ranges::find(silent, false) - silent.begin();
  const auto trailing = std::find(silent.rbegin(), silent.rend(), false) - silent.rbegin();
  long run = 0;
  long longest = 0;
  // Only the stretches between the two outer hushes count as rests. With S silent and x not,
  // SSxSxxS has 2 leading, 1 trailing and a longest rest of 1: at 5 ms each, 15 ms of silence
  // against 5.
  for (auto at = leading; at < static_cast<long>(silent.size()) - trailing; ++at)
    longest = std::max(longest, run = silent[at] ? run + 1 : 0);
  const auto milliseconds = [&](long stretches) {
    // Uses the stride in whole samples: at 44100 Hz it is 220, or 4.99 ms.
    return 1000.0 * static_cast<double>(stretches * stride) / recording.rate;
  };
  seam.silence = milliseconds(static_cast<long>(leading + trailing));
  seam.longestRest = milliseconds(longest);
  return seam;
}

double lastLevel(const Recording& recording) {
  if (recording.frames() < 2) return 0;
  const long length = samplesIn(recording, 10);
  return levelOf(recording, static_cast<long>(recording.frames()) - length, length);
}

}  // namespace meter
