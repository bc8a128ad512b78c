#pragma once

#include "kitchen/level/Level.h"

namespace peanut {

/// Two pans, taken in either order through greasing, dusting and filling, the oven's two places, the counter and the
/// wire rack.
class Step2_ChocolatePeanutButterCake final : public kitchen::Level {
 public:
  Step2_ChocolatePeanutButterCake();

 private:
  void readyThePans();
  void bakeThePans();
  void turnTheCakesOut();
};

}  // namespace peanut
