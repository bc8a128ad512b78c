/*
 * Declares a final Level whose only public member of its own is the constructor.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace shamrock {

/// The cheesecake layer.
class Step1_ShamrockCake final : public kitchen::Level {
 public:
  Step1_ShamrockCake();

 private:
  void setTheOven();
  void mixTheBatter();
  void bakeAndChill();
};

}  // namespace shamrock
