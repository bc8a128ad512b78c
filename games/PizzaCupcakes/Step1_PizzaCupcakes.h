#pragma once

#include "kitchen/level/Level.h"

namespace pizza {

/// The batter: the dry things, the egg, oil and milk, then pepperoni and cheese, blended three times.
class Step1_PizzaCupcakes final : public kitchen::Level {
 public:
  Step1_PizzaCupcakes();
};

}  // namespace pizza
