/*
 * Declares the recipe pages that the game's rules hand to the recipe screen.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace peanut {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace peanut
