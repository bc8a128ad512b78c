#pragma once

#include "kitchen/level/Level.h"

namespace brownies {

/// The serving: frosted, cut into nine, six squares topped and served on the tray.
class Step4_Brownies final : public kitchen::Level {
 public:
  Step4_Brownies();
};

}  // namespace brownies
