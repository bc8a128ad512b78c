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
  /// Shown, placed and tinted as it was baked, with nothing of its own added. `shown`: shown although it was baked
  /// hidden.
  bool asBaked(bool shown = false) const;

 private:
  Rect ownBox() const override { return info_.box; }
  bool ownShapeHolds(Point local) const override { return info_.shapeHolds(local); }
  bool isArtwork() const override { return true; }

  const SpriteInfo& info_;
};

/// How many of the first nodes show the picture's layers, each in its order and as it was baked, and besides them
/// only nodes that draw nothing and plain groups of layers that are placed as their parent is. The picture's layers
/// in one look just the same as those nodes. Empty where the nodes do not begin so. `alsoShown` names a hidden layer
/// that they show as well.
std::optional<size_t> nodesAsBaked(const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info,
                                   std::string_view alsoShown = {});
/// Draws the picture's layers in one where the first nodes show them as baked, or as baked with one hidden layer shown
/// that was baked so too, and tells how many nodes that was: 0 where they did not.
size_t paintAsBaked(Painter& painter, const std::vector<std::unique_ptr<Node>>& nodes, const PictureInfo& info);

/// A baked SVG such as "props/egg": one child sprite per layer, named after it.
class Picture final : public Node {
 public:
  explicit Picture(std::string_view picture, Point at = {});

  const PictureInfo& info() const { return info_; }
  Sprite& layer(std::string_view layerName) const { return get<Sprite>(layerName); }
  /// Tints the layers of a colour slot.
  Picture& colour(std::string_view slot, Colour colour);

  /// While every layer is as it was baked, the one picture of them all together is drawn in their place: fewer and
  /// smaller pictures to draw. What was added above them is drawn over it.
  size_t paintWhole(Painter& painter) const override;

 private:
  bool isArtwork() const override { return true; }

  const PictureInfo& info_;
};

}  // namespace stage
