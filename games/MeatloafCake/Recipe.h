/*
 * Declares the function that builds the recipe's pages in reading order.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace meatloaf {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace meatloaf
