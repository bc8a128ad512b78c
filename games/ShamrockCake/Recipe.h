/*
 * Declares the function that builds the recipe book's pages.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace shamrock {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace shamrock
