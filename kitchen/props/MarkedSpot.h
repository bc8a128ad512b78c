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

 private:
  Rect touch_;
  Node& guide_;
};

}  // namespace kitchen
