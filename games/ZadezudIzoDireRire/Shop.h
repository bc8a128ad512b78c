#pragma once

#include "kitchen/shop/ShopLevel.h"

namespace cakepops {

/// The shop in which the things for the cake pops are found on the shelves.
class Step0_ZadezudIzoDireRire final : public kitchen::ShopLevel {
 public:
  Step0_ZadezudIzoDireRire();
};

}  // namespace cakepops
