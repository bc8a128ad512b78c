#pragma once

#include <memory>

#include "kitchen/props/Ingredient.h"
#include "kitchen/worktop/Motion.h"

/// Batter moved a spoonful at a time, which all four levels do with their spatula.
namespace flower {

/// A silicone spatula: it holds a spoonful of whatever it last scooped on its flat blade.
std::unique_ptr<kitchen::Ingredient> spatula();

/// The loaded spoon, the item, tips its batter into the target, a vessel, which rises by `step` (to `full` at most).
kitchen::Move spoonInto(float step, float full = 0.9F);
/// The held spoon dips into the target, a vessel, and comes up loaded with what it holds.
kitchen::Move loadSpoon();
/// The held spoon dips into the target and comes up with its batter, which goes down by `step`.
kitchen::Move scoopOut(float step);

}  // namespace flower
