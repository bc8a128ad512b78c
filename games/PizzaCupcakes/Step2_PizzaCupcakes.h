#pragma once

#include "kitchen/actions/Wait.h"
#include "kitchen/level/Level.h"

namespace pizza {

/// The cases filled and baked, topped with cheese and pepperoni, and baked again.
class Step2_PizzaCupcakes final : public kitchen::Level {
 public:
  Step2_PizzaCupcakes();

 private:
  /// From the tray on the counter to the tray baked and out again, at the oven called `oven`.
  void bakeAt(int frame, const std::string& oven, const std::string& degrees, int firstHint, kitchen::Count counting);
};

}  // namespace pizza
