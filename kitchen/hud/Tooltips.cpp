/*
 * Finds the row for a frame label and hit area, and shows, keeps or hides the one shared bubble.
 */
#include "kitchen/hud/Tooltips.h"

#include "kitchen/actions/Choice.h"

namespace kitchen {

void Tooltips::showOnlyWhile(std::string_view label, const std::function<bool()>& test) {
  for (Row& row : rows_) {
    // Only the rows added so far get the test, so they must be added first.
    if (row.label == label) row.showsWhile = test;
  }
}

void Tooltips::mouseOverText(std::string_view label, std::string_view area) {
  for (const Row& row : rows_) {
    if (row.label != label || row.area != area) continue;
    if (!row.showsWhile || row.showsWhile()) tool.show(row.text, row.at);
    // The first matching row decides: if its test says no, the bubble stays as it was and the
    // hiding rules below are not reached.
    return;
  }
  if (area == hitBowl ? rules_.hidesUnderOtherLabels : rules_.hidesOffTheArea) tool.hide();
}

}  // namespace kitchen
