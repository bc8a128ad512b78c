#pragma once

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// A layer of cake: round, a ring from a fluted pan that stands as high as two round ones, or a kite from a kite-shaped
/// pan. Its origin is the middle of its underside.
class CakeLayer final : public Thing {
 public:
  /// A sponge has crumb; a cheesecake is smooth.
  enum class Texture { crumb, smooth };
  enum class Shape { round, ring, kite };

  static constexpr float radius = 85;
  /// The radius from front to back, as it is seen.
  static constexpr float depthRadius = 24;
  static constexpr float height = 27;

  explicit CakeLayer(Colour sponge, Texture texture = Texture::crumb, Shape shape = Shape::round);

  Colour sponge() const { return layer("sponge").tint; }
  /// Tints the sponge of every storey.
  void setSponge(Colour sponge);
  bool hasCrumb() const { return layer("crumb").visible; }
  Shape shape() const { return shape_; }

  /// A sponge baked deep enough to be cut across into this many layers stands as high as they would.
  void setStoreys(int storeys);
  /// How many round layers it is as high as: a ring stands as high as two.
  int storeys() const { return (shape_ == Shape::ring ? 2 : 1) + static_cast<int>(lower_.size()); }

 private:
  Shape shape_;
  /// The sides of the storeys under the top one.
  std::vector<stage::Picture*> lower_;
};

}  // namespace kitchen
