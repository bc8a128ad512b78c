#pragma once

#include "kitchen/level/Level.h"

namespace kitchen {
class Cake;
}

namespace meatloaf {

/// The two layers stacked and frosted with mashed potato, piped, garnished and cut.
class Step4_MeatloafCake final : public kitchen::Level {
 public:
  Step4_MeatloafCake();

 private:
  kitchen::Cake& stackAndFrost();
  void pipeTheBorder();
  void garnish();
  void cutASlice(kitchen::Cake& cake);
};

}  // namespace meatloaf
