#pragma once

#include "kitchen/level/Level.h"

namespace cupcakes {

/// The pink frosting.
class Step1_Cupcakes final : public kitchen::Level {
 public:
  Step1_Cupcakes();
};

}  // namespace cupcakes
