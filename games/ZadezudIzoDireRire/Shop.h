#pragma once

#include "kitchen/shop/ShelfHunt.h"

namespace cakepops {

/// The shop in which the things for the cake pops are hunted along a long shelf.
class Step0_ZadezudIzoDireRire final : public kitchen::ShelfHunt {
 public:
  Step0_ZadezudIzoDireRire();
};

}  // namespace cakepops
