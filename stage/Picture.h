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
  /// Shown, placed and tinted as it was baked, with nothing of its own added.
  bool asBaked() const;

 private:
  Rect ownBox() const override { return info_.box; }
  bool ownShapeHolds(Point local) const override { return info_.shapeHolds(local); }
  bool isArtwork() const override { return true; }

  const SpriteInfo& info_;
};

/// Whether these nodes show only the picture's layers as they were baked: each layer in its order and as it was
/// baked, and besides them only nodes that draw nothing. The picture's layers in one then look just the same.
bool showAsBaked(const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info);
/// Draws the picture's layers in one where the nodes show them as baked, and tells whether it did.
bool paintAsBaked(Painter& painter, const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info);

/// A baked SVG such as "props/egg": one child sprite per layer, named after it.
class Picture final : public Node {
 public:
  explicit Picture(std::string_view picture, Point at = {});

  const PictureInfo& info() const { return info_; }
  Sprite& layer(std::string_view layerName) const { return get<Sprite>(layerName); }
  /// Tints the layers of a colour slot.
  Picture& colour(std::string_view slot, Colour colour);

  /// While every layer is as it was baked, and nothing else was added, the one picture of them all together is
  /// drawn in their place: fewer and smaller pictures to draw.
  bool paintWhole(Painter& painter) const override;

 private:
  bool isArtwork() const override { return true; }

  const PictureInfo& info_;
};

}  // namespace stage
