/*
 * Declares the function that supplies the pages of the written recipe.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace pumpkin {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace pumpkin
