#pragma once

#include "kitchen/level/Level.h"

namespace shamrock {

/// Stacking, frosting, topping and slicing.
class Step4_ShamrockCake final : public kitchen::Level {
 public:
  Step4_ShamrockCake();

 private:
  void stackTheLayers();
  void frostAndChill();
  void decorateAndSlice();
};

}  // namespace shamrock
