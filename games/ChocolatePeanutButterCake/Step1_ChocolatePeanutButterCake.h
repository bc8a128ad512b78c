/*
 * Declares the batter level, whose whole course is set up in its constructor.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace peanut {

class Step1_ChocolatePeanutButterCake final : public kitchen::Level {
 public:
  Step1_ChocolatePeanutButterCake();
};

}  // namespace peanut
