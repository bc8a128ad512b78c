#pragma once

#include "kitchen/level/Level.h"

namespace apple {

/// The cake on its stand, with grapes beside the roses, strawberry frosting and ice cream.
class Step4_AppleCake final : public kitchen::Level {
 public:
  Step4_AppleCake();

 private:
  void standTheCake();
  /// Five grapes of one colour, each on a spot of its own.
  void addGrapes(int frame, const std::string& bunch, const std::string& copy, const std::string& spotPrefix,
                 const std::string& hint);
  void frostAndServe();
};

}  // namespace apple
