#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Oven.h"

namespace candy {

/// Two pans greased, dusted and filled in either order, baked side by side, set on the counter and turned out onto
/// two racks. The pans go by taps, one press to pick one up and one to put it down; only the racks take a drag.
class Step2_CandyCake final : public kitchen::Level {
 public:
  Step2_CandyCake();

 private:
  void readyThePans();
  kitchen::Oven& bakeThePans();
  void setTheOven(kitchen::Oven& oven);
  void takeThemOut();
  void turnThemOut();
};

}  // namespace candy
