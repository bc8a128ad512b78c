#pragma once

#include "tools/meter/Recording.h"

namespace meter {

/// How the end of a recording meets its start when it plays again. Steps are in full scale (1), levels in dBFS.
struct Seam {
  /// The largest jump, over the channels, from the last sample to the first.
  double step = 0;
  /// The largest jump between any two other neighbouring samples within 10 ms of the seam.
  double nearbyStep = 0;
  /// The mean level of the last and of the first 50 ms.
  double endLevel = 0;
  double startLevel = 0;
  /// How far the level falls from the last 10 ms to the first 10 ms: what is heard when a ringing note is cut.
  double fall = 0;
  /// How long the recording is silent either side of the seam together, and the longest hush anywhere else in it,
  /// in milliseconds. A rhythm's own rests are no gap.
  double silence = 0;
  double longestRest = 0;

  /// A jump that the sound around it does not make: it is heard as a click.
  bool clicks() const { return step > nearbyStep; }
  /// A hush that the sound makes nowhere else, heard as a stop.
  bool gapped() const { return silence >= longestRest + gapMilliseconds; }
  /// A sound that stops dead at the seam.
  bool cuts() const { return fall >= cutDecibels; }
  bool clean() const { return !clicks() && !gapped() && !cuts(); }

  static constexpr double silentLevel = -60;
  static constexpr double gapMilliseconds = 20;
  static constexpr double cutDecibels = 12;
};

Seam seamOf(const Recording& recording);

/// The level of the last 10 ms: a sound played once should have rung out by then.
double lastLevel(const Recording& recording);

}  // namespace meter
