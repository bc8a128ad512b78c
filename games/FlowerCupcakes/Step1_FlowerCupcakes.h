#pragma once

#include <map>
#include <set>

#include "kitchen/level/Level.h"
#include "kitchen/props/Food.h"

namespace flower {

/// The batter, shared between two bowls and coloured green in one and blue in the other.
class Step1_FlowerCupcakes final : public kitchen::Level {
 public:
  Step1_FlowerCupcakes();

 private:
  void creamAndBeat();
  void addTheDryThings();
  void shareOut();
  void colourTheBowls();

  std::set<const kitchen::Thing*> usedBottles_;
  /// The bottles whose caps have been pressed: each is the one to pour from as soon as its cap starts to come off, so
  /// that the card shows it while the cap is still lifting.
  std::set<const kitchen::Thing*> openedBottles_;
  /// What each bowl becomes when the colour dropped on it is mixed in.
  std::map<const kitchen::Thing*, kitchen::Food> colourOf_;
};

}  // namespace flower
