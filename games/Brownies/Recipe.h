#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace brownies {

/// The pages of the recipe card.
std::vector<kitchen::RecipePage> recipePages();

}  // namespace brownies
