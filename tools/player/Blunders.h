#pragma once

#include <random>

#include "kitchen/level/Offer.h"
#include "tools/harness/Rig.h"

namespace player {

/// What a sloppy player does besides playing. One seed gives the same blunders on every machine.
class Blunders {
 public:
  Blunders(harness::Rig& rig, unsigned seed) : rig_(rig), random_(seed) {}

  bool chance(unsigned percent) { return random_() % 100 < percent; }
  /// Now and then taps somewhere, while there is nothing to do but watch.
  void fidget();
  /// Tries one of the spots, any one; it may miss, slip off the view or do it twice.
  void attempt(const kitchen::Offer& offer);

 private:
  float fraction() { return static_cast<float>(random_() % 1001) / 1000; }
  stage::Rect anywhere();
  void slipOffTheView();

  harness::Rig& rig_;
  std::mt19937 random_;
};

}  // namespace player
