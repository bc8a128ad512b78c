/*
 * Declares the function that returns the recipe's pages in order.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace flower {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace flower
