#pragma once

#include "kitchen/props/CakeLayer.h"
#include "kitchen/props/Vessel.h"

namespace kitchen {

/// A round pan whose batter bakes into one layer of cake.
class CakePan final : public Vessel {
 public:
  explicit CakePan(CakeLayer::Texture texture = CakeLayer::Texture::crumb, Colour metal = rgb(0xc9d4df));

  /// From 0 (batter) to 1 (risen and browned).
  void setBaked(float baked);
  /// From 0 (stuck to the pan) to 1 (cut free all round).
  void setLoosened(float loosened);
  /// Its cake, standing under the upturned pan, which is the cake's guest.
  std::unique_ptr<CakeLayer> turnedOver() const;

 private:
  CakeLayer::Texture texture_;
  Node& top_;
};

}  // namespace kitchen
