/*
 * Declares the function that supplies the banana cake's recipe pages.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace banana {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace banana
