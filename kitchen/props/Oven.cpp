/*
 * Keeps the display's figures and the glow. The figures follow one of two modes, chosen by
 * places_: a row of digits that grows, or a row of fixed width that keys fill from the right. A
 * second text on the same point holds what is expected next, and keying does not touch it.
 */
#include "kitchen/props/Oven.h"

namespace kitchen {
namespace {

constexpr const char* unsetFigures = "00";

}  // namespace

Oven::Oven(std::string_view picture, Colour body, Hinge hinge)
    : Appliance(picture, body, hinge, "outLine"),
      ovenText(add<stage::Text>(unsetFigures, displayFigures(21), point("display"))),
      nextText_(add<stage::Text>(unsetFigures, displayFigures(21), point("display"))) {
  ovenText.name = "ovenText";
  nextText_.name = "nextOvenText";
  nextText_.ahead = true;
  setHeat(0);
}

std::string Oven::unset() const { return places_ > 0 ? std::string(places_, '0') : unsetFigures; }

void Oven::keyIn(char digit) { ovenText.text = displayAfter(digit); }

// With three places, "412" and the key 7 make "4127", of which the last three, "127", stay.
// Without places, "00" counts as nothing entered, so 3 gives "3" and then 5 gives "35".
std::string Oven::displayAfter(char digit) const {
  if (places_ > 0) {
    const std::string shifted = ovenText.text + digit;
    const auto size = static_cast<size_t>(places_);
    return shifted.size() >= size ? shifted.substr(shifted.size() - size)
                                  : std::string(size - shifted.size(), '0') + shifted;
  }
  return (ovenText.text == unset() ? std::string() : ovenText.text) + digit;
}

void Oven::clear() { ovenText.text = unset(); }

void Oven::showPlaces(int places) {
  // Stored before the texts are reset, since unset() takes its width from it.
  places_ = places;
  clear();
  nextText_.text = unset();
}

void Oven::foresee(std::string figures) {
  // With no figures to come, the display is readied for when it is cleared, as it is once the oven is turned off.
  nextText_.text = figures.empty() ? unset() : std::move(figures);
}

void Oven::setHeat(float heat) {
  layer("heat").visible = heat > 0;
  layer("heat").alpha = heat;
}

}  // namespace kitchen
