#pragma once

#include <set>

#include "kitchen/level/Level.h"

namespace flower {

/// Three candy flowers moulded in the colours that the player chooses, baked and stood on sticks.
class Step3_FlowerCupcakes final : public kitchen::Level {
 public:
  Step3_FlowerCupcakes();

 private:
  void greaseTheMould();
  void colourTheBatter();
  void fillTheMould();
  void bakeThem();
  void standThemOnSticks();

  std::set<const kitchen::Thing*> greased_;
  std::set<const kitchen::Thing*> mixed_;
  std::set<const kitchen::Thing*> scoopedOut_;
  /// The colour label of the batter on the spatula.
  std::string onTheSpatula_;
};

}  // namespace flower
