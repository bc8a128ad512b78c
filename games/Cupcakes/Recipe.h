#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace cupcakes {

/// The five pages of the recipe card.
std::vector<kitchen::RecipePage> recipePages();

}  // namespace cupcakes
