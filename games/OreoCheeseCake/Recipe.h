/*
 * Declares the function that supplies the recipe's pages in order.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace oreo {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace oreo
