/*
 * Declares the level that frosts and decorates the cooled cake.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace banana {

class Step4_BananaCake final : public kitchen::Level {
 public:
  Step4_BananaCake();
};

}  // namespace banana
