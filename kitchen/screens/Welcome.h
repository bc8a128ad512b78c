#pragma once

#include "kitchen/screens/Screen.h"

namespace kitchen {

/// The title screen: the dish and its name, with Play, Recipe and Home.
class Welcome final : public Screen {
 public:
  explicit Welcome(GameRoot& game);

  /// Also `recipe`, the button that opens the recipe card.
  void report(stage::Report& report) const override;

 private:
  void updateLooks() override;
};

}  // namespace kitchen
