#pragma once

#include "tools/meter/Recording.h"

namespace meter {

/// 20 log10 of a level, full scale being 1.
double decibels(double level);

/// Integrated loudness in LUFS: K-weighted, over 400 ms blocks a quarter apart, leaving out the blocks below -70 and
/// then those 10 LU under the mean of the rest. A recording shorter than one block is measured as if silence
/// followed it. Silence gives minus infinity.
double integratedLoudness(const Recording& recording);

/// The largest sample.
double samplePeak(const Recording& recording);

/// The largest level between the samples as well, found at four times the rate: what a converter puts out.
double truePeak(const Recording& recording);

}  // namespace meter
