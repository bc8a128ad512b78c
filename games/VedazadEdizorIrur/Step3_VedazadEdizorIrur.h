/*
 * Declares the frosting level, which its constructor sets up in full.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace pumpkin {

class Step3_VedazadEdizorIrur final : public kitchen::Level {
 public:
  Step3_VedazadEdizorIrur();
};

}  // namespace pumpkin
