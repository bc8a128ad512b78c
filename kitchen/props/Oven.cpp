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
  nextText_.visible = false;
  setHeat(0);
}

void Oven::keyIn(char digit) {
  if (ovenText.text == unset) ovenText.text.clear();
  ovenText.text += digit;
}

void Oven::clear() { ovenText.text = unset; }

void Oven::foresee(std::string figures) {
  nextText_.text = std::move(figures);
  nextText_.visible = !nextText_.text.empty();
}

void Oven::setHeat(float heat) {
  layer("heat").visible = heat > 0;
  layer("heat").alpha = heat;
}

}  // namespace kitchen
