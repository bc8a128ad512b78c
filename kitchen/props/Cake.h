#pragma once

#include "kitchen/props/Coat.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Slice.h"

namespace kitchen {

/// A cake with the stand or plate that it is built on. Each `CakeLayer` that is put on it stacks on the last.
class Cake final : public Thing {
 public:
  /// The base is any picture with a point "seat".
  explicit Cake(std::string_view base);

  Pose seatFor(const Thing& guest) const override;
  /// Of the layers that it has now.
  CrossSection section() const;
  /// A ring, if any of its layers is one.
  CakeLayer::Shape shape() const;
  /// A point of the cake in the thing's own space.
  Point pointAt(CakePoint at) const { return point("seat") + at.seen(); }

  /// A new coat over all the others, not yet spread.
  Coat& addCoat(Coat::Zone zone, Colour frosting);
  /// A sprinkle, a swirl or the like. It stays with the part of the cake that it is on.
  Node& addTrimming(std::unique_ptr<Node> look, CakePoint at);
  /// A spot for a topper, which a row names as "cake.name". It is out of sight until the spots are shown.
  MarkedSpot& addSpot(std::unique_ptr<MarkedSpot> spot, CakePoint at);
  void showSpots(bool shown);
  /// What has been spread and laid on it so far becomes its filling, which the next layer covers.
  void layFilling();

  /// Parts the slice from the rest, where it lies. Toppers stay on the cake.
  void cut();
  /// It has no body until the cake is cut.
  Slice& slice() const { return slice_; }

 private:
  struct Trimming {
    Node* look = nullptr;
    CakePoint at;
  };

  void drawWithoutSlice(const CrossSection& inside);
  bool isOnFilling(size_t stratum) const;

  Node& coats_;
  Slice& slice_;
  Colour frosting_;
  std::vector<Trimming> trimmings_;
  std::vector<MarkedSpot*> spots_;
  /// The layers that stand on a filling, by their place from the bottom.
  std::vector<size_t> fillings_;
};

}  // namespace kitchen
