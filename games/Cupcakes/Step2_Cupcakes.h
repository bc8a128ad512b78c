#pragma once

#include "kitchen/level/Level.h"

namespace cupcakes {

/// The cupcake batter.
class Step2_Cupcakes final : public kitchen::Level {
 public:
  Step2_Cupcakes();
};

}  // namespace cupcakes
