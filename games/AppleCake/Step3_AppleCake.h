#pragma once

#include "kitchen/level/Level.h"

namespace apple {

/// The batter goes into the pan with the roses on top, and bakes.
class Step3_AppleCake final : public kitchen::Level {
 public:
  Step3_AppleCake();

 private:
  void fillThePan();
  void setTheRoses();
  void bake();
  void coolAndTurnOut();
};

}  // namespace apple
