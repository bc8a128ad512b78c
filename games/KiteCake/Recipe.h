/*
 * Declares the function that returns the game's recipe pages by value.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace kite {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace kite
