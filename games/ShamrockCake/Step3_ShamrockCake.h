#pragma once

#include "kitchen/level/Level.h"

namespace shamrock {

/// The frosting, and the clovers of melted candy.
class Step3_ShamrockCake final : public kitchen::Level {
 public:
  Step3_ShamrockCake();

 private:
  void mixTheFrosting();
  void meltTheCandy();
  void pipeTheClovers();
};

}  // namespace shamrock
