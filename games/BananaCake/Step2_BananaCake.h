/*
 * Declares the level that bakes the cake and cools it.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace banana {

class Step2_BananaCake final : public kitchen::Level {
 public:
  Step2_BananaCake();
};

}  // namespace banana
