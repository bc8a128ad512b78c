#pragma once

#include <array>

#include "kitchen/level/Level.h"
#include "kitchen/props/Vessel.h"

namespace flower {

/// Six cupcakes filled green, then blue, baked, set out, their tops cut, and three flowers cut from them.
class Step2_FlowerCupcakes final : public kitchen::Level {
 public:
  Step2_FlowerCupcakes();

 private:
  void fillTheLiners();
  void bakeThem();
  void setThemOut();
  void cutTheFlowers();

  std::array<kitchen::Vessel*, 6> cupcakes_{};
};

}  // namespace flower
