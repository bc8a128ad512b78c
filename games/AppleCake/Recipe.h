/*
 * Hands the game's recipe pages to gameRules() as a freshly built list.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace apple {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace apple
