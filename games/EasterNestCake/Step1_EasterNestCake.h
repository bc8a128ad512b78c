#pragma once

#include "kitchen/level/Level.h"

namespace easter {

/// The lemon ring cake: mixed, baked and cooled.
class Step1_EasterNestCake final : public kitchen::Level {
 public:
  Step1_EasterNestCake();

 private:
  void mixTheBatter();
  void bakeTheCake();
};

}  // namespace easter
