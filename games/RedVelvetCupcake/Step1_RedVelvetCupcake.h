/*
 * Declares the level in which the cupcake batter is mixed.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace redvelvet {

class Step1_RedVelvetCupcake final : public kitchen::Level {
 public:
  Step1_RedVelvetCupcake();
};

}  // namespace redvelvet
