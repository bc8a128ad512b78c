#pragma once

#include "stage/Manifest.h"
#include "stage/Node.h"

namespace stage {

/// One baked layer, around its picture's anchor.
class Sprite final : public Node {
 public:
  explicit Sprite(const SpriteInfo& info);

  const SpriteInfo& info() const { return info_; }
  void paint(Painter& painter) const override;

 private:
  Rect ownBox() const override { return info_.box; }
  bool ownShapeHolds(Point local) const override { return info_.shapeHolds(local); }
  bool isArtwork() const override { return true; }

  const SpriteInfo& info_;
};

/// A baked SVG such as "props/egg": one child sprite per layer, named after it.
class Picture final : public Node {
 public:
  explicit Picture(std::string_view picture, Point at = {});

  const PictureInfo& info() const { return info_; }
  Sprite& layer(std::string_view layerName) const { return get<Sprite>(layerName); }
  /// Tints the layers of a colour slot.
  Picture& colour(std::string_view slot, Colour colour);

 private:
  bool isArtwork() const override { return true; }

  const PictureInfo& info_;
};

}  // namespace stage
