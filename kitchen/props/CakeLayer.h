#pragma once

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// A layer of cake: round, or a ring from a fluted pan that stands as high as two round ones. Its origin is the middle
/// of its underside.
class CakeLayer final : public Thing {
 public:
  /// A sponge has crumb; a cheesecake is smooth.
  enum class Texture { crumb, smooth };
  enum class Shape { round, ring };

  static constexpr float radius = 85;
  /// The radius from front to back, as it is seen.
  static constexpr float depthRadius = 24;
  static constexpr float height = 27;

  explicit CakeLayer(Colour sponge, Texture texture = Texture::crumb, Shape shape = Shape::round);

  Colour sponge() const { return layer("sponge").tint; }
  bool hasCrumb() const { return layer("crumb").visible; }
  Shape shape() const { return shape_; }
  /// How many round layers it is as high as.
  int storeys() const { return shape_ == Shape::ring ? 2 : 1; }

 private:
  Shape shape_;
};

}  // namespace kitchen
