#pragma once

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// A box with a door, such as a fridge or an oven. What is put in is shrunk to fit the picture's area "room".
///
/// The layers "shutPaint" and "shut" are the closed door, "openPaint" and "open" the open one; both turn about the
/// point "hinge". A layer "glass" is the window of the closed door.
class Appliance : public Thing {
 public:
  enum class Hinge { side, bottom };

  Appliance(std::string_view picture, Colour body, Hinge hinge, std::string doorName = "door");

  /// From 0 (shut) to 1 (wide open).
  float openness() const { return openness_; }
  void setOpenness(float openness);

  Pose seatFor(const Thing& guest) const override;

  /// How many things stand in it side by side.
  int places = 1;

 private:
  Node& addLeaf(Node& door, const std::string& leafName);
  void foreshorten(Node& leaf, float extent) const;

  Hinge hinge_;
  Node* shut_;
  Node* open_;
  float openness_ = 0;
};

namespace props {

/// Its door is the part "door".
inline std::unique_ptr<Appliance> fridge(Colour body = rgb(0x9fd8f0)) {
  return std::make_unique<Appliance>("props/fridge", body, Appliance::Hinge::side);
}

}  // namespace props
}  // namespace kitchen
