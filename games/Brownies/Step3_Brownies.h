#pragma once

#include "kitchen/level/Level.h"

namespace brownies {

/// The frosting: butter, cocoa, syrup, vanilla, powdered sugar and milk, beaten.
class Step3_Brownies final : public kitchen::Level {
 public:
  Step3_Brownies();
};

}  // namespace brownies
