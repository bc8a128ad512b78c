#pragma once

#include "kitchen/shop/ShopLayout.h"

namespace kitchen {

/// A door of the shop: closed over its cupboard, or swung open over the one beside it.
class ShopDoorNode final : public Node {
 public:
  /// `place` is its rank among the doors, which it keeps while it is closed.
  ShopDoorNode(const ShopDoor& door, int place);

  bool isOpen() const { return open_; }
  const Rect& area() const { return area_; }
  /// Whether a thing that stands there is in its cupboard.
  bool covers(Point foot) const { return area_.contains(foot); }
  void open();
  void close();

 private:
  void draw();

  Rect area_;
  bool fridge_;
  std::string look_;
  std::optional<Colour> paint_;
  int place_;
  bool open_ = false;
};

}  // namespace kitchen
