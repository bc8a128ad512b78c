#pragma once

#include "kitchen/level/Level.h"

namespace kite {

/// The strawberry cake batter.
class Step1_KiteCake final : public kitchen::Level {
 public:
  Step1_KiteCake();

 private:
  void creamTheButter();
  void beatInTheEggs();
  void mixInTheRest();
};

}  // namespace kite
