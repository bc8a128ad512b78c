#include "kitchen/props/Oven.h"

namespace kitchen {
namespace {

constexpr const char* unset = "00";

}  // namespace

Oven::Oven(std::string_view picture, Colour body, Hinge hinge)
    : Appliance(picture, body, hinge, "outLine"),
      ovenText(add<stage::Text>(unset, displayFigures(21), point("display"))),
      nextText_(add<stage::Text>(unset, displayFigures(21), point("display"))) {
  ovenText.name = "ovenText";
  nextText_.name = "nextOvenText";
  nextText_.ahead = true;
  setHeat(0);
}

void Oven::keyIn(char digit) {
  if (ovenText.text == unset) ovenText.text.clear();
  ovenText.text += digit;
}

std::string Oven::displayAfter(char digit) const {
  return (ovenText.text == unset ? std::string() : ovenText.text) + digit;
}

void Oven::clear() { ovenText.text = unset; }

void Oven::foresee(std::string figures) {
  // With no figures to come, the display is readied for when it is cleared, as it is once the oven is turned off.
  nextText_.text = figures.empty() ? unset : std::move(figures);
}

void Oven::setHeat(float heat) {
  layer("heat").visible = heat > 0;
  layer("heat").alpha = heat;
}

}  // namespace kitchen
