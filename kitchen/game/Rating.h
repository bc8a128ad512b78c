#pragma once

#include "kitchen/game/Progress.h"

namespace kitchen {

/// Turns a figure into one of three grades, of which 1 is the best.
struct Grades {
  /// The least that earns grade 1, and grade 2.
  int first = 0;
  int second = 0;

  int of(int figure) const { return 1 + (figure < first ? 1 : 0) + (figure < second ? 1 : 0); }
};

/// How the final screen rates a run.
struct Rating {
  int (*measure)(const Progress&) = nullptr;
  Grades grades;

  int of(const Progress& progress) const { return grades.of(measure(progress)); }
};

inline int byMeanStars(const Progress& progress) { return progress.meanOf(progress.totalStars()); }
inline int byMeanTimeLeft(const Progress& progress) { return progress.meanOf(progress.timeLeft); }
inline int byTotalScore(const Progress& progress) { return progress.totalScore(); }

}  // namespace kitchen
