/*
 * Writes out the recipe that the game shows, page by page. Pages of ingredients pair a text with
 * something to draw, and the others have a picture with numbered-off steps in plain sentences. The
 * text stands apart from the levels, so amounts here don't follow from the code there: the six
 * leaves repeat `leafCount` by hand.
 */
#include "games/DarkChocolateCake/Recipe.h"

#include "games/DarkChocolateCake/Food.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace darkchocolate {

using namespace kitchen;
using namespace kitchen::props;

namespace {

// For an ingredient that has a picture but no function among the props to make it, such as the
// fondant.
RecipeItem drawn(std::string text, std::string picture) { return pictured(std::move(text), std::move(picture)); }

}  // namespace

// The pages are listed in reading order, with ingredients ahead of the steps that use them. Each
// drawing is given as a function, so building the list makes no things yet. Text and drawing are
// separate: other than three eggs would mean changing both the words and the number in `eggs(3)`.
// The baking powder jar is put together just as in the cupboard's table of makers, so a new look
// for it has to be made in both places.
std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For the frosting",
       .ingredients = {{"1 cup\nsoft butter", [] { return butter(); }},
                       {"½ cup\nmilk", [] { return milkBottle("Milk"); }},
                       {"2 tsp\nvanilla", [] { return vanilla(); }},
                       {"1 cup\ncocoa powder", [] { return cocoa(); }},
                       {"4 cups\npowdered sugar", [] { return powderedSugar(); }},
                       drawn("a little yellow\nfondant", "DarkChocolateCake/fondant")}},
      {.heading = "Frosting and leaves",
       .picture = "DarkChocolateCake/stageLeaves",
       .steps = {"Beat the butter with the milk and the vanilla.",
                 "Beat in the cocoa and the powdered sugar until smooth.", "Roll the yellow fondant out thin.",
                 "Cut six leaves with a leaf cutter and lay them on a plate."}},
      {.heading = "For the cake",
       .ingredients = {{"3 large\neggs", [] { return eggs(3); }},
                       {"½ cup\nbutter", [] { return butter(); }},
                       {"2 cups\nsugar", [] { return sugar(); }},
                       {"2 tsp\nvanilla", [] { return vanilla(); }},
                       {"2 cups\nflour", [] { return flour(); }},
                       {"1 tsp\nsalt", [] { return salt(); }},
                       {"2 tsp baking\npowder",
                        [] { return jar("Baking\npowder", powder(palette::white), palette::sky); }},
                       {"¾ cup dark\ncocoa powder", [] { return cocoa(); }},
                       {"1 cup\nmilk", [] { return milkBottle("Milk"); }}}},
      {.heading = "The batter",
       .picture = "DarkChocolateCake/stageBatter",
       .steps = {"Crack the eggs into a big bowl.", "Beat in the butter, the sugar and the vanilla.",
                 "Add the flour, salt, baking powder and cocoa.", "Pour in the milk and beat until smooth."}},
      {.heading = "Baking",
       .picture = "DarkChocolateCake/stageBake",
       .steps = {"Ask a grown-up to heat the oven to 350 °F.", "Spray two round pans and share the batter out.",
                 "Bake for 30 minutes.", "Turn the cakes out onto racks and let them cool.",
                 "Cut each cake across in two."}},
      {.heading = "All together",
       .picture = "dishes/DarkChocolateCake",
       .steps = {"Lay a layer on the cake stand and spread it with frosting.", "Stack the other three the same way.",
                 "Top it with a ball of yellow fondant and the leaves.",
                 "Scatter chocolate sprinkles, and set a honey bee on it.", "Share it with everyone!"}},
  };
}

}  // namespace darkchocolate
