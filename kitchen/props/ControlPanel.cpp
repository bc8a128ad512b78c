/*
 * Lays out an oven's keys, switches and display, and copies the oven's state onto them. Parts are
 * known by name: `refresh()` finds the lamp through "onBtn", and a key's digit follows from its
 * place in `keyNames`. The panel keeps no setting of its own, so it shows a change only after
 * `refresh()`.
 */
#include "kitchen/props/ControlPanel.h"

#include <algorithm>
#include <array>

namespace kitchen {
namespace {

/// Row by row.
constexpr std::array<std::string_view, 10> keyNames{"one", "two",   "three", "four", "five",
                                                    "six", "seven", "eight", "nine", "zero"};
// These must stay in the order of `keyNames`, with zero last.
constexpr std::string_view keyDigits = "1234567890";
constexpr size_t keysToARow = 5;

}  // namespace

ControlPanel::ControlPanel(Oven& oven)
    : Thing("props/controlPanel"), oven_(oven), ovenText(add<stage::Text>("", displayFigures(50), point("display"))) {
  colour("body", oven.bodyColour());
  ovenText.name = "ovenText";
  for (size_t i = 0; i < keyNames.size(); ++i) {
    // Keys sit in the middle of their cells: "eight" has index 7, so it is halfway across the
    // second row.
    const float across = (static_cast<float>(i % keysToARow) + 0.5F) / keysToARow;
    const Point at = area("keys").at(across, i < keysToARow ? 0.25F : 0.75F);
    addButton(std::string(keyNames[i]), "props/key", at)
        .add<stage::Text>(std::string(1, keyDigits[i]), stage::TextStyle{.size = 28}, Point{0, -3});
  }
  addButton("onBtn", "props/onSwitch", point("onBtn"));
  addButton("offBtn", "props/offSwitch", point("offBtn"));
  refresh();
}

Thing& ControlPanel::addButton(std::string buttonName, std::string_view picture, Point at) {
  auto& button = add<Thing>(picture);
  button.name = std::move(buttonName);
  button.moveTo(at);
  return button;
}

void ControlPanel::refresh() {
  ovenText.text = oven_.display();
  // Only the lamp of the on switch means that the oven is on; the off switch stays dark.
  Node& lamp = get("onBtn.lit");
  lamp.visible = oven_.heat() > 0;
  lamp.alpha = oven_.heat();
}

bool ControlPanel::isKey(const Node& part) { return std::ranges::count(keyNames, part.name) > 0; }

// "three" is at index 2 and gives '3'. A part that is not a key gives index 10, for which `at`
// throws, so check `isKey()` first.
char ControlPanel::digitOf(const Node& key) {
  return keyDigits.at(static_cast<size_t>(std::ranges::find(keyNames, key.name) - keyNames.begin()));
}

}  // namespace kitchen
