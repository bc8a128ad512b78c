#pragma once

#include "kitchen/level/Level.h"

namespace darkchocolate {

/// The chocolate frosting and six yellow fondant leaves.
class Step1_DarkChocolateCake final : public kitchen::Level {
 public:
  Step1_DarkChocolateCake();

 private:
  void fetchTheTools();
  void fetchTheIngredients();
  void mixTheFrosting();
  void rollTheFondant();
  void cutTheLeaves();
};

}  // namespace darkchocolate
