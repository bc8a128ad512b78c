#pragma once

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

/// Dry mixes that come in a box, and fruit that comes in a bowl.
namespace kitchen::props {

inline Made cakeMix(Colour box = palette::coral, Colour mix = rgb(0xfff1e0)) {
  return glazed(std::make_unique<Ingredient>("props/cakeMixBox", powder(mix), 100), box);
}
/// Fruit gelatin, whose crystals are the colour of the fruit.
inline Made gelatin(Colour fruit, Colour box = palette::lilac) {
  return glazed(std::make_unique<Ingredient>("props/gelatinBox", powder(fruit), 100), box);
}

/// A small bowl heaped with pieces of fruit, each a picture such as "food/strawberryHalf", drawn at `pieceScale` so
/// that small pieces still read as themselves at the bowl's size.
inline std::unique_ptr<Vessel> bowlOf(std::string_view piece, Colour fruit, Colour glaze = palette::sky,
                                      float pieceScale = 1) {
  auto bowl = smallBowl(glaze, bits(fruit), 0.75F);
  constexpr int pieces = 6;
  for (int index = 0; index < pieces; ++index) {
    auto& picture = bowl->addTopping(std::make_unique<stage::Picture>(piece));
    picture.scaleX = picture.scaleY = pieceScale;
  }
  return bowl;
}

}  // namespace kitchen::props
