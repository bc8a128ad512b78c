#pragma once

#include "kitchen/shop/ShopLevel.h"

namespace easter {

/// The shop in which the things for the cake are bought.
class Step0_EasterNestCake final : public kitchen::ShopLevel {
 public:
  Step0_EasterNestCake();
};

}  // namespace easter
