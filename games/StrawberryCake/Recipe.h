/*
 * Offers the strawberry cake's recipe as a list of pages.
 */
#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace strawberry {

std::vector<kitchen::RecipePage> recipePages();

}  // namespace strawberry
