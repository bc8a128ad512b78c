/*
 * Declares a level whose constructor does the whole setting up.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace peanut {

class Step3_ChocolatePeanutButterCake final : public kitchen::Level {
 public:
  Step3_ChocolatePeanutButterCake();
};

}  // namespace peanut
