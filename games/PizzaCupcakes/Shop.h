#pragma once

#include "kitchen/shop/ShopLevel.h"

namespace pizza {

/// The shop in which the things for the cupcakes are bought.
class Step0_PizzaCupcakes final : public kitchen::ShopLevel {
 public:
  Step0_PizzaCupcakes();
};

}  // namespace pizza
