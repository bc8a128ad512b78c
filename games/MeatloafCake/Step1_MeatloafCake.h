#pragma once

#include "kitchen/level/Level.h"

namespace meatloaf {

/// The beef through the grinder, and the capsicums and onions chopped.
class Step1_MeatloafCake final : public kitchen::Level {
 public:
  Step1_MeatloafCake();

 private:
  void grindTheBeef();
  void chopTheCapsicums();
  void chopTheOnions();
  /// The knife set on the board cuts the first time; two strokes more chop it. Hints from `hint` on.
  void cutSounds(std::initializer_list<int> frames);
  void chop(int take, int hint, const char* vegetable, float turn, int firstStroke, int secondStroke);
};

}  // namespace meatloaf
