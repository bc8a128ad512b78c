/*
 * Declares the function that supplies the muffin game's recipe pages.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace blueberry {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace blueberry
