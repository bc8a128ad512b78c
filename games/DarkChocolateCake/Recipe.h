/*
 * Declares the one call that returns the recipe's pages, in a vector.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace darkchocolate {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace darkchocolate
