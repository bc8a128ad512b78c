/*
 * Writes out the recipe card as plain data: two pages of ingredients, then three pages of steps
 * with a picture each. Most ingredients are drawn with the same prop builders that the levels use,
 * so the card shows the things the player handles, down to the lilac butter for the frosting and
 * the sky one for the batter.
 */
#include "games/Cupcakes/Recipe.h"

#include "games/Cupcakes/Pantry.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Spoons.h"

namespace cupcakes {

using namespace kitchen;
using namespace kitchen::props;

// The amounts are only text and must be matched to the levels by hand: the card's two eggs, for
// example, are the two egg actions in Step2.
std::vector<RecipePage> recipePages() {
  // An ingredient gives a function and not a finished prop, so a new one is made whenever the
  // function is called. The baking powder is the exception, given by its picture's name. A line
  // break in a label splits the amount from the ingredient or keeps a long name narrow.
  return {
      {.heading = "For the cupcakes",
       .ingredients = {{"1½ cups\nflour", [] { return flour(); }},
                       {"1 cup\nsugar", [] { return sugar(); }},
                       pictured("1½ tsp\nbaking powder", "props/powderJar"),
                       {"a pinch\nof salt", [] { return salt(); }},
                       {"½ cup\nsoft butter", [] { return butter(palette::sky); }},
                       {"½ cup\nmilk", [] { return milkBottle("Milk"); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"2\neggs", [] { return eggs(); }}}},
      {.heading = "For the pink frosting",
       .ingredients = {{"½ cup\nsoft butter", [] { return butter(palette::lilac); }},
                       {"4 oz\ncream cheese", [] { return creamCheeseTub(); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"a few drops\npink colouring", [] { return foodColour(rgb(0xf0569a)); }},
                       {"2 cups\nicing sugar", [] { return icingSugar(); }},
                       {"sprinkles and\ntoppings", [] { return sprinkleJar("Cupcakes/strandsJar"); }}}},
      {.heading = "The frosting",
       .picture = "Cupcakes/stageFrosting",
       .steps = {"Beat the butter and the cream cheese with the mixer.",
                 "Add the vanilla and a few drops of pink, and beat again.",
                 "Beat in the icing sugar until it is smooth.", "Spoon the frosting into a piping bag and close it."}},
      {.heading = "The batter and the baking",
       .picture = "Cupcakes/stageBake",
       .steps = {"Whisk the flour, sugar, baking powder and salt.", "Beat in the butter, the milk and the vanilla.",
                 "Beat in the eggs one at a time.", "Spoon the batter into six paper cases.",
                 "Ask a grown-up to bake them for 25 minutes.", "Let them cool on a rack."}},
      {.heading = "Decorate",
       .picture = "dishes/Cupcakes",
       .steps = {"Pipe frosting on each cupcake, a colour each.", "Scatter sugar crystals and sprinkles on top.",
                 "Crown each one with a topping, and share them!"}},
  };
}

}  // namespace cupcakes
