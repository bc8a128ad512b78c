/*
 * Offers the lemon cake's recipe pages to the game's rules.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace lemon {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace lemon
