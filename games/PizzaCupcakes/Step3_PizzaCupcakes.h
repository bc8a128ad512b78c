#pragma once

#include "kitchen/level/Level.h"

namespace pizza {

/// The cupcakes set on the plate, with a bowl of tomato ketchup and one of chilli ketchup.
class Step3_PizzaCupcakes final : public kitchen::Level {
 public:
  Step3_PizzaCupcakes();
};

}  // namespace pizza
