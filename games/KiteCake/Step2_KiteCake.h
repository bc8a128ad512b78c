#pragma once

#include "kitchen/level/Level.h"

namespace kite {

/// The cake baked, loosened and turned out onto the rack.
class Step2_KiteCake final : public kitchen::Level {
 public:
  Step2_KiteCake();

 private:
  void fillThePan();
  void bake();
  void turnOut();
};

}  // namespace kite
