#pragma once

#include "kitchen/level/Level.h"

namespace darkchocolate {

/// Four layers stacked and frosted, and the cake decorated.
class Step4_DarkChocolateCake final : public kitchen::Level {
 public:
  Step4_DarkChocolateCake();
};

}  // namespace darkchocolate
