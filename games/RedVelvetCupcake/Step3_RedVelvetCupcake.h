/*
 * Declares one kitchen level whose constructor writes its whole script.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace redvelvet {

class Step3_RedVelvetCupcake final : public kitchen::Level {
 public:
  Step3_RedVelvetCupcake();
};

}  // namespace redvelvet
