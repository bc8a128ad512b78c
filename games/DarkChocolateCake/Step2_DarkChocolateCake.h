#pragma once

#include "kitchen/level/Level.h"

namespace darkchocolate {

/// The chocolate batter.
class Step2_DarkChocolateCake final : public kitchen::Level {
 public:
  Step2_DarkChocolateCake();
};

}  // namespace darkchocolate
