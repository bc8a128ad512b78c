#pragma once

#include "kitchen/props/Food.h"

namespace kitchen {

/// Food falling in a curve from a spout.
class Stream final : public Node {
 public:
  Stream(Food food, float width) : food_(food), width_(width) {}

  Point from;
  Point to;
  /// How far down the curve its two ends have got, from 0 to 1.
  float head = 0;
  float tail = 0;
  /// Growing, it makes the food run.
  float flow = 0;

  void paint(stage::Painter& painter) const override;

 private:
  Point along(float t) const;
  float widthAt(float t) const;
  void paintRibbon(stage::Painter& painter, std::string_view layer, Colour colour) const;
  void paintGrains(stage::Painter& painter, std::string_view picture, int count, float scatter) const;

  Food food_;
  float width_;
};

}  // namespace kitchen
