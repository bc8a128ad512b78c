#include "kitchen/props/Oven.h"

namespace kitchen {
namespace {

constexpr const char* unset = "00";

}  // namespace

Oven::Oven(std::string_view picture, Colour body, Hinge hinge)
    : Appliance(picture, body, hinge, "outLine"),
      ovenText(add<stage::Text>(unset, displayFigures(21), point("display"))) {
  ovenText.name = "ovenText";
  setHeat(0);
}

void Oven::keyIn(char digit) {
  if (ovenText.text == unset) ovenText.text.clear();
  ovenText.text += digit;
}

void Oven::clear() { ovenText.text = unset; }

void Oven::setHeat(float heat) {
  layer("heat").visible = heat > 0;
  layer("heat").alpha = heat;
}

}  // namespace kitchen
