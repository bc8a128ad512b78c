/*
 * Builds a coat from the cross-section as it stands at that moment, then uncovers it from left to
 * right with a moving mask. Layers added later do not change it.
 */
#include "kitchen/props/Coat.h"

#include <algorithm>

#include "kitchen/props/CakeShape.h"

namespace kitchen {

Coat::Coat(Zone zone, Colour frosting, const CrossSection& inside, CakeLayer::Shape shape)
    : zone_(zone), height_(inside.top()) {
  if (shape == CakeLayer::Shape::ring) {
    const bool top = zone == Zone::top;
    add<stage::Picture>(top ? "props/ringGlazeTop" : "props/ringGlazeDrips", Point{0, top ? -height_ - 1 : 0})
        .colour("frosting", frosting);
  } else if (zone == Zone::top) {
    add<stage::Picture>("props/frostingTop", Point{0, -height_ - 1}).colour("frosting", frosting);
  } else {
    // A band for each layer, and one more over each filling, which would show between them.
    std::vector<float> floors;
    // Two layers with a filling between them give floors at 0, 27 and 39; the band at 27 hides the
    // filling.
    float floor = 0;
    for (const CrossSection::Stratum& stratum : inside.strata) {
      if (stratum.onFilling) {
        floors.push_back(floor);
        floor += CrossSection::fillingDepth;
      }
      floors.push_back(floor);
      floor += CakeLayer::height;
    }
    for (size_t index = 0; index < floors.size(); ++index) {
      auto& band = add<stage::Picture>("props/frostingSide", Point{0, -floors[index]});
      band.colour("frosting", frosting);
      band.layer("foot").visible = index == 0;
      // Every second band is mirrored, so that the same marks do not line up.
      if (index % 2 == 1) band.layer("marks").scaleX = -1;
    }
  }
  setSpread(0);
}

void Coat::setSpread(float spread) {
  const bool top = zone_ == Zone::top;
  const float across = blend(-1.04F, 1.2F, spread);
  // `across` runs past both ends, from -1.04 to 1.2, and `acos` has no answer beyond 1 or -1.
  const float angle = stage::degrees(std::acos(std::clamp(across, -1.0F, 1.0F)));
  edge_ = top ? Point{CakePoint{angle, 1}.seen().x, -height_} : CakePoint{angle, 1, height_ / 2}.seen();

  mask.reset();
  if (spread >= 1) return;
  // The end of a long ellipse makes a soft, rounded edge.
  constexpr float length = 500;
  const float breadth = top ? 150 : 2 * height_ + 170;
  // The right end of the ellipse lies at `across` times 85. At spread 0 that is -88.4, just
  // outside the frosted radius of 88, so nothing shows yet.
  mask = stage::ellipse(Rect::around({across * CakeLayer::radius - length / 2, edge_.y}, length, breadth));
}

}  // namespace kitchen
