#pragma once

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// A place for one decoration, on a cake or on baking paper. While it is free it can show a guide.
class MarkedSpot final : public Thing {
 public:
  /// `touch` is what a finger must hit, around the point on which the decoration stands.
  MarkedSpot(std::string name, Rect touch, std::string_view guide);

  Node& guide() const { return guide_; }
  Rect touchBox() const override { return touch_; }
  Pose seatFor(const Thing& /*guest*/) const override { return decorationPose; }

  /// How a decoration stands on it.
  Pose decorationPose;
  /// Whether a decoration stands where the finger set it down, within the touch box, rather than at its middle.
  bool standsWhereSet = false;

  /// Moves `decorationPose` to this point of its own space, kept inside the touch box by `margin`.
  void setAt(Point point, float margin);
  /// Where the decoration stands, from -1 to 1 each way across the touch box.
  Point within() const;
  void setWithin(Point within);

 private:
  Rect touch_;
  Node& guide_;
};

}  // namespace kitchen
