#pragma once

#include "kitchen/worktop/Motion.h"

namespace kitchen {

/// A number from -1 to 1 that looks random but is the same in every run.
float jitter(int index, int salt = 0);

/// Drops, dust, bubbles or sparkles that fly out of a place on the stage.
struct Spray {
  std::string picture;
  /// For the picture's slot "food".
  Colour colour;
  /// They start anywhere in here.
  Rect from;
  int count = 8;
  /// How far they get sideways, and how far up.
  Point reach{30, 30};
  /// Whether they come down again, or float away.
  bool falls = true;
  /// The part of the spray's time for which each one is seen.
  float life = 0.5;
  float scale = 1;
};

void spray(Motion& motion, float from, float to, Worktop& worktop, const Spray& spray);
/// A few stars over a box on the stage, to say "done".
void sparkle(Motion& motion, float from, float to, Worktop& worktop, Rect over);

}  // namespace kitchen
