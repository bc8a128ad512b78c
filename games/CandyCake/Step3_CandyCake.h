#pragma once

#include "kitchen/level/Level.h"

namespace candy {

class Step3_CandyCake final : public kitchen::Level {
 public:
  Step3_CandyCake();
};

}  // namespace candy
