#pragma once

#include <set>

#include "kitchen/level/Level.h"

namespace cakepops {

/// The six pops decorated in the player's order, and set into the serving glass one by one.
class Step3_ZadezudIzoDireRire final : public kitchen::Level {
 public:
  Step3_ZadezudIzoDireRire();

 private:
  void decorateThePops();
  void fillTheGlass();

  std::set<const kitchen::Thing*> sprinkled_;
  std::set<const kitchen::Thing*> flowered_;
  std::set<const kitchen::Thing*> usedFlowers_;
  std::set<const kitchen::Thing*> inTheGlass_;
  /// The look of each slot of the glass, in the order in which the pops went in.
  std::vector<std::string> glassLooks_;
};

}  // namespace cakepops
