/*
 * Declares the recipe's pages, which the game's rules take over whole.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace easter {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace easter
