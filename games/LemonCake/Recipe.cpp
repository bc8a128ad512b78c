/*
 * Holds the text and pictures of the lemon cake's recipe card as three pages: one of ingredients,
 * then two of steps under a picture. The pages are plain data, made afresh on each call and taken
 * into the game's rules.
 */
#include "games/LemonCake/Recipe.h"

#include "games/LemonCake/Pantry.h"
#include "kitchen/props/Pantry.h"

namespace lemon {

using namespace kitchen;
using namespace kitchen::props;

std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For one cake",
       .ingredients = {{"1½ cups\nflour", [] { return flour(); }},
                       {"1 teaspoon\nbaking powder", [] { return props::bakingPowder(); }},
                       {"¼ teaspoon\nsalt", [] { return salt(); }},
                       {"1 lemon's\nzest", [] { return lemonZest(); }},
                       {"½ cup\nbutter", [] { return butter(palette::sky); }},
                       {"¾ cup\nsugar", [] { return sugar(); }},
                       {"1 teaspoon\nvanilla", [] { return vanilla(); }},
                       {"2\neggs", [] { return crackedEggs(); }},
                       {"¼ cup\nlemon juice", [] { return lemonJuice(); }}}},
      {.heading = "The batter",
       .picture = "LemonCake/stageBatter",
       .steps = {"Ask a grown-up to heat the oven to 350 °F.",
                 "Whisk the flour, baking powder, salt and lemon zest in a bowl.",
                 "Beat the butter and sugar until fluffy, then beat in the vanilla and the eggs.",
                 "Mix in the flour and the lemon juice. Smooth it into a pan and bake for 30 minutes."}},
      {.heading = "Glaze and share",
       .picture = "dishes/LemonCake",
       .steps = {"Let the cake cool, and set it on a plate.",
                 "Stir 1 cup of powdered sugar with 2 spoons of lemon juice, and pour it over.",
                 "Spread on some lemon curd and pipe a ring of frosting.", "Top it with two lemon slices. Share!"}},
  };
}

}  // namespace lemon
