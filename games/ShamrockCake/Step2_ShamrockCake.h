#pragma once

#include "kitchen/level/Level.h"

namespace shamrock {

/// The two green layers.
class Step2_ShamrockCake final : public kitchen::Level {
 public:
  Step2_ShamrockCake();

 private:
  void setTheOven();
  void mixTheBatter();
  void bakeAndTurnOut();
};

}  // namespace shamrock
