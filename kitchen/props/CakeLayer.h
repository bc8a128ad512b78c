#pragma once

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// A round layer of cake. Its origin is the middle of its underside.
class CakeLayer final : public Thing {
 public:
  /// A sponge has crumb; a cheesecake is smooth.
  enum class Texture { crumb, smooth };

  static constexpr float radius = 85;
  /// The radius from front to back, as it is seen.
  static constexpr float depthRadius = 24;
  static constexpr float height = 27;

  explicit CakeLayer(Colour sponge, Texture texture = Texture::crumb);

  Colour sponge() const { return layer("sponge").tint; }
  bool hasCrumb() const { return layer("crumb").visible; }
};

}  // namespace kitchen
