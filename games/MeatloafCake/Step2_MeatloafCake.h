#pragma once

#include "kitchen/level/Level.h"

namespace meatloaf {

/// The mashed-potato frosting: mashed, seasoned, and finished with garlic and sage butter from the hob.
class Step2_MeatloafCake final : public kitchen::Level {
 public:
  Step2_MeatloafCake();

 private:
  void mashThePotatoes();
  void makeTheButter();
  void finishTheMash();
};

}  // namespace meatloaf
