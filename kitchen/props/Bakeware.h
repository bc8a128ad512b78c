#pragma once

#include "kitchen/props/Bowls.h"
#include "kitchen/props/CakePan.h"
#include "kitchen/props/Ingredient.h"

namespace kitchen::props {

/// A plain thing whose picture has a colour slot "body".
inline std::unique_ptr<Thing> painted(std::string_view picture, Colour body) {
  auto thing = std::make_unique<Thing>(picture);
  thing->colour("body", body);
  return thing;
}

inline auto cakePan(CakeLayer::Texture texture = CakeLayer::Texture::crumb) {
  return std::make_unique<CakePan>(texture);
}
/// A fluted pan with a tube in the middle, for a ring cake.
inline auto ringPan(CakeLayer::Texture texture = CakeLayer::Texture::crumb) {
  return std::make_unique<CakePan>(texture, rgb(0xf7dfae), CakeLayer::Shape::ring);
}
/// A pan shaped like a kite, for a cake of that shape.
inline auto kitePan(CakeLayer::Texture texture = CakeLayer::Texture::crumb) {
  return std::make_unique<CakePan>(texture, rgb(0xc9d4df), CakeLayer::Shape::kite);
}
/// A cake pan can stand in it.
inline auto roastingPan(Colour enamel = rgb(0x6f8fd0)) { return crockery("props/roastingPan", enamel); }
inline auto wireRack() { return std::make_unique<Thing>("props/wireRack"); }
inline auto plate(Colour rim = rgb(0xf8c0c7)) { return painted("props/plate", rim); }
inline auto knife(Colour handle = palette::coral) { return painted("props/knife", handle); }
inline auto kitchenTimer(Colour body = palette::mint) { return painted("props/kitchenTimer", body); }
inline auto ovenMitts() { return std::make_unique<Thing>("props/ovenMitts"); }

inline std::unique_ptr<Ingredient> kettle(Colour body = palette::butter) {
  auto pot = std::make_unique<Ingredient>("props/kettle", liquid(rgb(0xa9dcf5)), 38);
  pot->colour("body", body);
  return pot;
}

inline auto candyMelts(Colour candy) { return std::make_unique<Ingredient>("props/candyBag", bits(candy)); }

}  // namespace kitchen::props
