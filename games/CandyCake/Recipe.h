/*
 * Declares the function that builds the recipe's pages, returned by value.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace candy {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace candy
