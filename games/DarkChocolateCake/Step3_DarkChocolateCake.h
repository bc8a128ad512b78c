#pragma once

#include "kitchen/level/Level.h"

namespace darkchocolate {

/// Two pans greased, filled and baked, the cakes turned out onto racks and each cut in two.
class Step3_DarkChocolateCake final : public kitchen::Level {
 public:
  Step3_DarkChocolateCake();

 private:
  void fetchTheBakeware();
  void readyThePans();
  void bake();
  void turnOutAndCut();
};

}  // namespace darkchocolate
