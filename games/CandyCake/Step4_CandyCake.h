#pragma once

#include "kitchen/level/Level.h"

namespace candy {

class Step4_CandyCake final : public kitchen::Level {
 public:
  Step4_CandyCake();
};

}  // namespace candy
