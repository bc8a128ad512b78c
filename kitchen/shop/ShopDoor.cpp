#include "kitchen/shop/ShopDoor.h"

#include "stage/Picture.h"

namespace kitchen {
namespace {

/// Above every closed door.
constexpr int openDepth = 1000;
/// The size that the pictures are drawn at.
constexpr float drawnWidth = 100;
constexpr float drawnShelfHeight = 92;
constexpr float drawnFridgeHeight = 100;

}  // namespace

ShopDoorNode::ShopDoorNode(const ShopDoor& door, int place)
    : Node(door.name),
      area_(door.area),
      fridge_(door.fridge),
      look_(door.fridge ? "shop/fridgeDoor" : door.look),
      paint_(door.paint),
      place_(place) {
  moveTo({area_.x, area_.y});
  handCursor = true;
  pointerChildren = false;
  draw();
}

void ShopDoorNode::open() {
  open_ = true;
  // It swings out over its neighbour, so it must be drawn over it.
  setDepth(openDepth);
  draw();
}

void ShopDoorNode::close() {
  open_ = false;
  // Back to its own rank, so that no door ever ends up beneath the things that another one covers.
  setDepth(place_);
  draw();
}

void ShopDoorNode::draw() {
  dropChildren();
  const std::string picture = open_ ? (fridge_ ? "shop/fridgeDoorOpen" : "shop/doorOpen") : look_;
  auto& drawn = add<stage::Picture>(picture);
  if (paint_) drawn.colour("paint", *paint_);
  drawn.scaleX = area_.width / drawnWidth;
  drawn.scaleY = area_.height / (fridge_ ? drawnFridgeHeight : drawnShelfHeight);
}

}  // namespace kitchen
