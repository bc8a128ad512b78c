#pragma once

#include "kitchen/level/Level.h"

namespace cupcakes {

/// The cups filled with batter, and baked.
class Step3_Cupcakes final : public kitchen::Level {
 public:
  Step3_Cupcakes();
};

}  // namespace cupcakes
