#pragma once

#include <memory>

#include "stage/Node.h"
#include "stage/services/Files.h"

namespace stage {

/// An undrawn rectangle that is a target for the pointer.
class HitArea final : public Node {
 public:
  HitArea(std::string name, Rect area) : Node(std::move(name)), area(area) {}

  Rect area;

 private:
  Rect ownBox() const override { return area; }
};

/// A rectangle of one colour.
class Fill final : public Node {
 public:
  Fill(Rect area, Colour colour) : area(area) { tint = colour; }

  Rect area;

  void paint(Painter& painter) const override;

 private:
  Rect ownBox() const override { return area; }
  bool isArtwork() const override { return true; }
};

/// An image file that was loaded at run time, one unit to a pixel from its top left corner.
class Bitmap final : public Node {
 public:
  explicit Bitmap(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

  void paint(Painter& painter) const override;

 private:
  Rect ownBox() const override;
  bool isArtwork() const override { return true; }

  std::shared_ptr<const Image> image_;
};

}  // namespace stage
