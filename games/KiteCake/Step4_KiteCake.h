#pragma once

#include "kitchen/level/Level.h"

namespace kite {

/// The cake iced green and purple in turns, and decorated as a kite.
class Step4_KiteCake final : public kitchen::Level {
 public:
  Step4_KiteCake();

 private:
  void standTheCake();
  void iceTheCake();
  void decorate();
};

}  // namespace kite
