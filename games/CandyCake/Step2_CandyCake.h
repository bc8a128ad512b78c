#pragma once

#include "kitchen/level/Level.h"

namespace candy {

class Step2_CandyCake final : public kitchen::Level {
 public:
  Step2_CandyCake();
};

}  // namespace candy
