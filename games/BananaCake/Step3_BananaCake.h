/*
 * Declares the level that beats the frosting for the cake.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace banana {

class Step3_BananaCake final : public kitchen::Level {
 public:
  Step3_BananaCake();
};

}  // namespace banana
