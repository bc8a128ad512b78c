#pragma once

#include "kitchen/level/Level.h"

namespace oreo {

/// The cheesecake filling, spooned into the cases and baked.
class Step2_OreoCheeseCake final : public kitchen::Level {
 public:
  Step2_OreoCheeseCake();
};

}  // namespace oreo
