#pragma once

#include "kitchen/screens/Screen.h"

namespace kitchen {

/// The recipe card, with a page on each frame.
class Recipe final : public Screen {
 public:
  explicit Recipe(GameRoot& game);

  /// Also `page`, and `nextPage`: the arrow that turns on, unless this page is the last.
  void report(stage::Report& report) const override;

 private:
  void onArrival() override;
  void addArrow(const std::string& arrowName, const std::string& icon, Point at, Action turn);
};

}  // namespace kitchen
