#pragma once

#include "kitchen/props/Appliance.h"
#include "stage/Text.h"

namespace kitchen {

/// An oven or a microwave: an appliance that is set and switched on. Its door is the part "outLine".
class Oven final : public Appliance {
 public:
  Oven(std::string_view picture, Colour body, Hinge hinge);

  Colour bodyColour() const { return layer("body").tint; }

  /// What its display shows: the digits keyed in so far, or "00".
  const std::string& display() const { return ovenText.text; }
  void keyIn(char digit);
  /// What the display would show with one more digit keyed in.
  std::string displayAfter(char digit) const;
  void clear();
  /// A display of so many places: it shows noughts when unset, and each key shifts the figures one place left
  /// ("000", "003", "035", "350").
  void showPlaces(int places);
  /// Readies, unseen, what the display is likely to show next.
  void foresee(std::string figures);

  /// From 0 (off) to 1 (on).
  float heat() const { return layer("heat").alpha; }
  void setHeat(float heat);

 private:
  std::string unset() const;

  stage::Text& ovenText;
  stage::Text& nextText_;
  /// 0: the display shows just the digits keyed in.
  int places_ = 0;
};

/// The glowing figures of a display.
inline stage::TextStyle displayFigures(float size) { return {.size = size, .colour = palette::butter}; }

namespace props {

inline std::unique_ptr<Oven> oven(Colour body = palette::coral) {
  return std::make_unique<Oven>("props/oven", body, Appliance::Hinge::bottom);
}
inline std::unique_ptr<Oven> microwave(Colour body = palette::lilac) {
  return std::make_unique<Oven>("props/microwave", body, Appliance::Hinge::side);
}

}  // namespace props
}  // namespace kitchen
