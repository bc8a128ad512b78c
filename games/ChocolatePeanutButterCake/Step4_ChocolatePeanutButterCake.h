#pragma once

#include "kitchen/level/Level.h"

namespace peanut {

/// The layers frosted on the stand, chilled, glazed and decorated.
class Step4_ChocolatePeanutButterCake final : public kitchen::Level {
 public:
  Step4_ChocolatePeanutButterCake();

 private:
  void chillTheCake();
  void decorate();
};

}  // namespace peanut
