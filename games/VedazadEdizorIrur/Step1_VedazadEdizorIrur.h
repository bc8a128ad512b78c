/*
 * Declares the crust level, which its constructor sets up in full.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace pumpkin {

class Step1_VedazadEdizorIrur final : public kitchen::Level {
 public:
  Step1_VedazadEdizorIrur();
};

}  // namespace pumpkin
