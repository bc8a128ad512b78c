/*
 * Measures a recording's loudness and peaks. integratedLoudness() runs each channel through two
 * filters, adds up the squares in hops of 100 ms, joins the hops into overlapping blocks and
 * averages the blocks that pass two gates. truePeak() starts from samplePeak() and looks at points
 * between the samples too. The peaks are plain ratios, which decibels() turns into a logarithm;
 * there zero becomes minus infinity.
 */
#include "tools/meter/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace meter {
namespace {

/// One second-order section, in direct form I.
struct Biquad {
  double b0 = 0;
  double b1 = 0;
  double b2 = 0;
  double a1 = 0;
  double a2 = 0;
  double x1 = 0;
  double x2 = 0;
  double y1 = 0;
  double y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The order matters: x2 takes the old x1 before x1 is overwritten, and y2 likewise.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The K weighting: a shelf of about +4 dB above 1.5 kHz for the head, then a high-pass near 38 Hz. Its analogue
// corners are given, so that the filter fits any sample rate.
Biquad headShelf(double rate) {
  // tan() prewarps the corner for the bilinear transform, so that it falls at the same frequency
  // at any usual rate. The gain is 1 at 0 Hz and `high`, about 1.585, at half the rate.
  const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  const double q = 0.7071752369554196;
  const double high = std::pow(10, 3.999843853973347 / 20);
  const double band = std::pow(high, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad lowCut(double rate) {
  const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  const double q = 0.5003270373238773;
  const double a0 = 1 + k / q + k * k;
  // The 1, -2 and 1 add up to zero, so a constant offset in the samples is filtered out.
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double loudnessOf(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

}  // namespace

double decibels(double level) { return 20 * std::log10(level); }

double integratedLoudness(const Recording& recording) {
  const auto hop = static_cast<size_t>(0.1 * recording.rate);
  const size_t block = 4 * hop;
  if (hop == 0) return -std::numeric_limits<double>::infinity();
  // A short recording is padded with silence to one block, so there are at least four hops. At
  // 48000 Hz a hop is 4800 frames and a block 19200; a tail shorter than a hop is left out.
  const size_t frames = std::max(recording.frames(), block);

  // Squares of the weighted samples of all channels, summed, then added up 100 ms at a time.
  std::vector<double> hops(frames / hop, 0);
  for (const auto& channel : recording.channels) {
    // The filters carry state, so each channel starts with new ones.
    Biquad shelf = headShelf(recording.rate);
    Biquad cut = lowCut(recording.rate);
    for (size_t i = 0; i < hops.size() * hop; ++i) {
      const double weighted = cut(shelf(i < channel.size() ? channel[i] : 0));
      hops[i / hop] += weighted * weighted;
    }
  }
  std::vector<double> blocks;
  // Blocks start one hop apart and share three hops with the next: 10 hops make 7 blocks.
  for (size_t first = 0; first + 4 <= hops.size(); ++first)
    blocks.push_back((hops[first] + hops[first + 1] + hops[first + 2] + hops[first + 3]) /
                     static_cast<double>(4 * hop));

  const auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double meanSquare : blocks)
      if (loudnessOf(meanSquare) > gate) sum += meanSquare, ++count;
    return count ? sum / count : 0;
  };
  // Blocks with mean squares of 0.01 and 0.0001, or -20.7 and -40.7, both pass here and average
  // -23.7. The second gate is then -33.7, which leaves the first block alone and a result of
  // -20.7.
  const double aboveSilence = gatedMean(-70);
  if (aboveSilence == 0) return -std::numeric_limits<double>::infinity();
  return loudnessOf(gatedMean(loudnessOf(aboveSilence) - 10));
}

double samplePeak(const Recording& recording) {
  double peak = 0;
  for (const auto& channel : recording.channels)
    for (const float sample : channel) peak = std::max(peak, static_cast<double>(std::abs(sample)));
  return peak;
}

double truePeak(const Recording& recording) {
  // A windowed sinc gives the three points between each two samples, from twelve samples on either side.
  constexpr int factor = 4;
  constexpr int reach = 12;
  std::array<std::vector<double>, factor> taps;
  for (int phase = 1; phase < factor; ++phase) {
    for (int k = -reach + 1; k <= reach; ++k) {
      // `phase` is not 0 here, so t is never whole and the division below never meets a zero. It
      // stays within 11.75 of the centre, where the window is still above zero.
      const double t = k - static_cast<double>(phase) / factor;
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (reach + 1));
      taps[phase].push_back(window * std::sin(std::numbers::pi * t) / (std::numbers::pi * t));
    }
  }
  double peak = samplePeak(recording);
  for (const auto& channel : recording.channels) {
    const auto size = static_cast<long>(channel.size());
    for (long i = 0; i + 1 < size; ++i) {
      for (int phase = 1; phase < factor; ++phase) {
        double sum = 0;
        for (int k = -reach + 1, tap = 0; k <= reach; ++k, ++tap) {
          const long at = i + k;
          // Neighbours past either end of the channel count as silence.
          if (at >= 0 && at < size) sum += channel[at] * taps[phase][tap];
        }
        peak = std::max(peak, std::abs(sum));
      }
    }
  }
  return peak;
}

}  // namespace meter
