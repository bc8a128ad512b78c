#pragma once

#include "kitchen/level/Level.h"

namespace oreo {

/// The muffins, frosted and topped with panda cookies.
class Step4_OreoCheeseCake final : public kitchen::Level {
 public:
  Step4_OreoCheeseCake();
};

}  // namespace oreo
