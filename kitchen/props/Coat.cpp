#include "kitchen/props/Coat.h"

#include <algorithm>

#include "kitchen/props/CakeShape.h"

namespace kitchen {

Coat::Coat(Zone zone, Colour frosting, int layers, CakeLayer::Shape shape)
    : zone_(zone), height_(static_cast<float>(layers) * CakeLayer::height) {
  if (shape == CakeLayer::Shape::ring) {
    const bool top = zone == Zone::top;
    add<stage::Picture>(top ? "props/ringGlazeTop" : "props/ringGlazeDrips", Point{0, top ? -height_ - 1 : 0})
        .colour("frosting", frosting);
  } else if (zone == Zone::top) {
    add<stage::Picture>("props/frostingTop", Point{0, -height_ - 1}).colour("frosting", frosting);
  } else {
    for (int layer = 0; layer < layers; ++layer) {
      auto& band = add<stage::Picture>("props/frostingSide", Point{0, static_cast<float>(-layer) * CakeLayer::height});
      band.colour("frosting", frosting);
      band.layer("foot").visible = layer == 0;
      if (layer % 2 == 1) band.layer("marks").scaleX = -1;
    }
  }
  setSpread(0);
}

void Coat::setSpread(float spread) {
  const bool top = zone_ == Zone::top;
  const float across = blend(-1.04F, 1.2F, spread);
  const float angle = stage::degrees(std::acos(std::clamp(across, -1.0F, 1.0F)));
  edge_ = top ? Point{CakePoint{angle, 1}.seen().x, -height_} : CakePoint{angle, 1, height_ / 2}.seen();

  mask.reset();
  if (spread >= 1) return;
  // The end of a long ellipse makes a soft, rounded edge.
  constexpr float length = 500;
  const float breadth = top ? 150 : 2 * height_ + 170;
  mask = stage::ellipse(Rect::around({across * CakeLayer::radius - length / 2, edge_.y}, length, breadth));
}

}  // namespace kitchen
