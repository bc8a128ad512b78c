/*
 * Declares the filling level, which its constructor sets up in full.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace pumpkin {

class Step2_VedazadEdizorIrur final : public kitchen::Level {
 public:
  Step2_VedazadEdizorIrur();
};

}  // namespace pumpkin
