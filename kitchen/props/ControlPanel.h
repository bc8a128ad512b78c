#pragma once

#include "kitchen/props/Oven.h"

namespace kitchen {

/// An oven's panel seen close up: the keys "zero" to "nine", the switches "onBtn" and "offBtn", and a display.
class ControlPanel final : public Thing {
 public:
  explicit ControlPanel(Oven& oven);

  Oven& oven() const { return oven_; }
  /// Shows the oven's setting, and lights the on switch while it is on.
  void refresh();
  /// The digit on one of its keys.
  static char digitOf(const Node& key);
  static bool isKey(const Node& part);
  const stage::Text& display() const { return ovenText; }

 private:
  Thing& addButton(std::string buttonName, std::string_view picture, Point at);

  Oven& oven_;
  stage::Text& ovenText;
};

namespace props {

inline std::unique_ptr<ControlPanel> panelOf(Oven& oven) { return std::make_unique<ControlPanel>(oven); }

}  // namespace props
}  // namespace kitchen
