#pragma once

#include "kitchen/level/Level.h"

namespace apple {

/// The batter, with chopped apples in it.
class Step1_AppleCake final : public kitchen::Level {
 public:
  Step1_AppleCake();

 private:
  void addTheWetThings();
  void addTheDryThings();
  void mix();
};

}  // namespace apple
