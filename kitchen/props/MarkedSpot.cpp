/*
 * Keeps a decoration's position within a touch area, either as a point or as a share of the half
 * width and half height from the middle.
 */
#include "kitchen/props/MarkedSpot.h"

#include <algorithm>

namespace kitchen {

MarkedSpot::MarkedSpot(std::string name, Rect touch, std::string_view guide)
    : Thing(std::move(name), touch), touch_(touch), guide_(add(std::make_unique<stage::Picture>(guide), -1)) {}

void MarkedSpot::setAt(Point point, float margin) {
  const float left = touch_.x + margin;
  const float top = touch_.y + margin;
  // With a margin over half the width, the bounds would cross, which `clamp` does not allow; the
  // left one then wins.
  decorationPose.x = std::clamp(point.x, left, std::max(left, touch_.right() - margin));
  decorationPose.y = std::clamp(point.y, top, std::max(top, touch_.bottom() - margin));
}

Point MarkedSpot::within() const {
  const Point middle = touch_.centre();
  return {(decorationPose.x - middle.x) / (touch_.width / 2), (decorationPose.y - middle.y) / (touch_.height / 2)};
}

// Undoes `within()`: 0.5 in an area 80 wide is 20 right of the middle.
void MarkedSpot::setWithin(Point within) {
  const Point middle = touch_.centre();
  decorationPose.x = middle.x + within.x * touch_.width / 2;
  decorationPose.y = middle.y + within.y * touch_.height / 2;
}

}  // namespace kitchen
