/*
 * Declares the builder of the recipe pages, returned by value.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace cakepops {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace cakepops
