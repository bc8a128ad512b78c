#pragma once

#include "kitchen/props/CakeShape.h"

namespace kitchen {

/// One coat of frosting on the top or round the sides of a cake, which is spread from left to right.
/// Its origin is the middle of the cake's underside.
class Coat final : public Node {
 public:
  enum class Zone { top, sides };

  /// A ring cake has a glaze over its crown and runs of it down its front in place of the top and sides.
  Coat(Zone zone, Colour frosting, const CrossSection& inside, CakeLayer::Shape shape = CakeLayer::Shape::round);

  /// From 0 (none of it) to 1 (all).
  void setSpread(float spread);
  /// Where it ends just now, which is where the blade is.
  Point edge() const { return edge_; }

 private:
  Zone zone_;
  float height_;
  Point edge_;
};

}  // namespace kitchen
