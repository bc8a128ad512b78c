#pragma once

#include <functional>

#include "kitchen/hud/Bubble.h"
#include "kitchen/level/LevelRules.h"

namespace kitchen {

/// Names the item under the pointer, by the level's frame label and the name of the hit area.
class Tooltips {
 public:
  struct Row {
    std::string label;
    std::string area;
    std::string text;
    Point at;
    /// While this says no, the row leaves the tooltip as it is.
    std::function<bool()> showsWhile = {};
  };

  Tooltips(Node& parent, TooltipRules rules) : rules_(rules), tool(parent.add<Bubble>("tool", 16.0F)) {}

  void add(Row row) { rows_.push_back(std::move(row)); }
  /// The rows of that label show only while the test holds, as an item that may be busy.
  void showOnlyWhile(std::string_view label, const std::function<bool()>& test);
  void mouseOverText(std::string_view label, std::string_view area);
  void hide() { tool.hide(); }
  /// Empty while none shows.
  std::string text() const { return tool.text(); }

 private:
  TooltipRules rules_;
  std::vector<Row> rows_;
  Bubble& tool;
};

}  // namespace kitchen
