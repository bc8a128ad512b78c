#pragma once

#include "kitchen/level/Level.h"

namespace brownies {

/// The baking: an oiled tray of batter, baked for 30 and cooled.
class Step2_Brownies final : public kitchen::Level {
 public:
  Step2_Brownies();
};

}  // namespace brownies
