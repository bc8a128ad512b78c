/*
 * Declares one kitchen level whose constructor writes its whole script.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace redvelvet {

class Step4_RedVelvetCupcake final : public kitchen::Level {
 public:
  Step4_RedVelvetCupcake();
};

}  // namespace redvelvet
