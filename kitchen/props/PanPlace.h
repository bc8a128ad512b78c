#pragma once

#include "kitchen/worktop/Thing.h"

namespace kitchen {

class Appliance;

/// A place for one cake pan: in an oven, on the counter or on a rack. While it is free it shows the pan's outline,
/// dashed, so that the player sees where the carried one goes; the pan that is set there covers it.
class PanPlace final : public Thing {
 public:
  /// How the free place shows its pan.
  static constexpr float ghostAlpha = 0.9F;

  /// `area` is what the carried pan must be brought over, around the place's origin, where the pan stands with its
  /// foot, at `panScale`.
  PanPlace(std::string name, Rect area, float panScale = 1);

  bool isFree() const { return guests().empty(); }
  Pose seatFor(const Thing& guest) const override;
  Rect touchBox() const override { return area_; }
  /// The dashed outline.
  Node& ghost() const { return ghost_; }

 private:
  Rect area_;
  float panScale_;
  Node& ghost_;
};

namespace props {

/// A place whose area is a pan's width and height at that scale, with the pan's foot at the origin.
std::unique_ptr<PanPlace> panPlace(float panScale = 1);

}  // namespace props

/// Lays `count` places side by side in the appliance's room, as "place1", "place2" and on, so that "oven.place2" is
/// the right-hand one, and sets its `places` to that count. A pan put there stands in that very place.
void addPanPlaces(Appliance& oven, int count);

}  // namespace kitchen
