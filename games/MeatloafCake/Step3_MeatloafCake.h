#pragma once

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

  /// The pans that have been smoothed.
  std::set<const kitchen::Thing*> smoothed_;
};

}  // namespace meatloaf
