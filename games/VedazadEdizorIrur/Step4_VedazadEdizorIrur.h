#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Cake.h"

namespace pumpkin {

class Step4_VedazadEdizorIrur final : public kitchen::Level {
 public:
  Step4_VedazadEdizorIrur();

 private:
  void carveThePumpkins();
  void shapeTheCones();
  void frostTheCake();
  void decorateTheCake();

  /// Where the small plate keeps the carved pumpkins and the cones.
  kitchen::Thing* smallPlate_ = nullptr;
  kitchen::Cake* cake_ = nullptr;
};

}  // namespace pumpkin
