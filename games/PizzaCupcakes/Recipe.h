/*
 * Offers the recipe's pages, built afresh on each call, to the game's rules.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace pizza {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace pizza
