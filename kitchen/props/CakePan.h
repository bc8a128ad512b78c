#pragma once

#include "kitchen/props/CakeLayer.h"
#include "kitchen/props/Vessel.h"

namespace kitchen {

/// A pan whose batter bakes into one layer of cake: a round pan, or a fluted ring pan with a tube in the middle.
class CakePan final : public Vessel {
 public:
  explicit CakePan(CakeLayer::Texture texture = CakeLayer::Texture::crumb, Colour metal = rgb(0xc9d4df),
                   CakeLayer::Shape shape = CakeLayer::Shape::round);

  /// From 0 (batter) to 1 (risen and browned).
  void setBaked(float baked);
  /// A cheesecake sets in the oven and browns, but does not rise.
  void setRises(bool rises) { rises_ = rises; }
  /// From 0 (bare) to 1 (shining with butter all over).
  void setGreased(float greased);
  /// From 0 (bare) to 1 (white with flour all over).
  void setDusted(float dusted);
  /// From 0 (stuck to the pan) to 1 (cut free all round).
  void setLoosened(float loosened);
  /// A deep pan bakes a sponge that can be cut across into this many layers.
  void setStoreys(int storeys);
  /// A point on the rim of its opening, from 0 round to 1: 0 is its right, a quarter of the way its front.
  Point rimAt(float turn) const;
  /// The part "cake", hidden until it is turned out. Its guest is the upturned pan that covers it.
  CakeLayer& cake() const { return cake_; }

 private:
  Node& top_;
  CakeLayer& cake_;
  /// The corners of a kite pan's opening, from its head round by its front; none for a round pan.
  stage::Polygon corners_;
  bool rises_ = true;
};

}  // namespace kitchen
