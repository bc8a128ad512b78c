#pragma once

#include <array>
#include <set>

#include "kitchen/level/Level.h"

namespace meatloaf {

/// The meatloaf mixed, spread into two pans, baked, rested and cooled.
class Step3_MeatloafCake final : public kitchen::Level {
 public:
  Step3_MeatloafCake();

 private:
  void mixTheMeatloaf();
  void fillThePans();
  void bakeThePans();
  void coolThePans();
  /// Each free place of the two shows its dashed outline from the take of the first pan to go there.
  void showWhereThePansGo(int firstTake, std::array<const char*, 2> placeNames);

  /// The pans that have been smoothed.
  std::set<const kitchen::Thing*> smoothed_;
};

}  // namespace meatloaf
