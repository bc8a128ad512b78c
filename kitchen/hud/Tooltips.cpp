#include "kitchen/hud/Tooltips.h"

#include "kitchen/actions/Choice.h"

namespace kitchen {

void Tooltips::mouseOverText(std::string_view label, std::string_view area) {
  for (const Row& row : rows_) {
    if (row.label == label && row.area == area) return tool.show(row.text, row.at);
  }
  if (area == hitBowl ? rules_.hidesUnderOtherLabels : rules_.hidesOffTheArea) tool.hide();
}

}  // namespace kitchen
