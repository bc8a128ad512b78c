#pragma once

#include "kitchen/props/Ingredient.h"

namespace kitchen::props {

/// It holds whatever it last scooped. Placed at about 0.8, it is a teaspoon.
inline std::unique_ptr<Ingredient> spoon(Colour handle = rgb(0xdbe3ea)) {
  auto thing = std::make_unique<Ingredient>("props/spoon", Food{}, 42);
  thing->colour("body", handle);
  return thing;
}

}  // namespace kitchen::props
