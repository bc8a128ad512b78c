#pragma once

#include "kitchen/props/Ingredient.h"

namespace kitchen::props {

/// It holds whatever it last scooped. Placed at about 0.8, it is a teaspoon.
inline std::unique_ptr<Ingredient> spoon(Colour handle = rgb(0xdbe3ea)) {
  auto thing = std::make_unique<Ingredient>("props/spoon", Food{}, 42);
  thing->colour("body", handle);
  thing->tipsEitherWay = true;
  return thing;
}

/// It stirs as a spoon does.
inline std::unique_ptr<Ingredient> whisk(Colour handle = palette::coral) {
  auto thing = std::make_unique<Ingredient>("props/whisk", Food{}, 42);
  thing->colour("body", handle);
  return thing;
}

inline std::unique_ptr<Ingredient> woodenSpoon() {
  return std::make_unique<Ingredient>("props/woodenSpoon", Food{}, 42);
}

}  // namespace kitchen::props
