#pragma once

#include "kitchen/level/Level.h"

namespace pumpkin {

class Step4_VedazadEdizorIrur final : public kitchen::Level {
 public:
  Step4_VedazadEdizorIrur();
};

}  // namespace pumpkin
