#pragma once

#include "kitchen/level/Level.h"

namespace oreo {

/// The cookie crust, pressed into six paper cases.
class Step1_OreoCheeseCake final : public kitchen::Level {
 public:
  Step1_OreoCheeseCake();
};

}  // namespace oreo
