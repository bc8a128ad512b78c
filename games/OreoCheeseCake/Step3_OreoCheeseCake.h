#pragma once

#include "kitchen/level/Level.h"

namespace oreo {

/// The panda cakes: piped, baked, cooled and set on a board; then the frosting.
class Step3_OreoCheeseCake final : public kitchen::Level {
 public:
  Step3_OreoCheeseCake();
};

}  // namespace oreo
