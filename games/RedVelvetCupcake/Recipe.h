/*
 * Declares the recipe pages that the game's rules take in.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace redvelvet {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace redvelvet
