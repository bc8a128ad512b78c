/*
 * Declares one kitchen level, which adds only a constructor to its base.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace redvelvet {

class Step2_RedVelvetCupcake final : public kitchen::Level {
 public:
  Step2_RedVelvetCupcake();
};

}  // namespace redvelvet
