#pragma once

#include "kitchen/level/Level.h"

namespace brownies {

/// The batter: chocolate and butter melted over water, then cocoa, sugar, vanilla, eggs, flour, salt and walnuts.
class Step1_Brownies final : public kitchen::Level {
 public:
  Step1_Brownies();
};

}  // namespace brownies
