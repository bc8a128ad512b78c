#pragma once

#include "kitchen/level/Level.h"

namespace cupcakes {

/// The cupcakes decorated.
class Step4_Cupcakes final : public kitchen::Level {
 public:
  Step4_Cupcakes();
};

}  // namespace cupcakes
