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
  /// Tints the sponge of every storey.
  void setSponge(Colour sponge);
  bool hasCrumb() const { return layer("crumb").visible; }

  /// A sponge baked deep enough to be cut across into this many layers stands as high as they would.
  void setStoreys(int storeys);
  int storeys() const { return static_cast<int>(lower_.size()) + 1; }

 private:
  /// The sides of the storeys under the top one.
  std::vector<stage::Picture*> lower_;
};

}  // namespace kitchen
