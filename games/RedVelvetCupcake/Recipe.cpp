/*
 * Supplies the text and pictures of the recipe as four pages: one of ingredients, then three of
 * numbered work with a picture each. The game's rules take the finished list once, as they are put
 * together. The words here stand apart from the levels, so a change to what a level adds or says
 * has to be made here by hand too.
 */
#include "games/RedVelvetCupcake/Recipe.h"

#include "games/RedVelvetCupcake/Pantry.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace redvelvet {

using namespace kitchen;
using namespace kitchen::props;

// An ingredient's prop is made inside a lambda, so nothing is built until that lambda is called;
// the baking soda goes by its picture's name instead. The red colour uses velvetRed, the same
// colour as the finished batter.
std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For the cupcakes",
       .ingredients = {{"1¼ cups\nflour", [] { return flour(); }},
                       {"2 tbsp\ncocoa", [] { return cocoa(); }},
                       pictured("½ tsp\nbaking soda", "props/sodaJar"),
                       {"½ tsp\nsalt", [] { return salt(); }},
                       {"½ cup\nbutter", [] { return butter(); }},
                       {"¾ cup\nsugar", [] { return sugar(); }},
                       {"2\neggs", [] { return eggs(); }},
                       {"½ cup\nmilk", [] { return milkBottle("Milk"); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"red food\ncolour", [] { return foodColour(velvetRed); }}}},
      {.heading = "The batter",
       .picture = "RedVelvetCupcake/stageBatter",
       .steps = {"Mix the flour, cocoa, baking soda, baking powder and salt.",
                 "Beat the butter with the sugar, then beat in two eggs.",
                 "Add the milk, a little vinegar, the vanilla and the red colour.",
                 "Mix in the flour mixture until smooth."}},
      {.heading = "Baking",
       .picture = "RedVelvetCupcake/stageBake",
       .steps = {"Set six paper cases in a cupcake tin and fill each with batter.",
                 "Ask a grown-up to bake them for 22 minutes.", "Let them cool on a rack."}},
      {.heading = "Frosting and decoration",
       .picture = "dishes/RedVelvetCupcake",
       .steps = {"Beat butter and cream cheese, then vanilla and powdered sugar.", "Pipe a swirl on each cupcake.",
                 "Add sprinkles and a sweet topper, and share them!"}},
  };
}

}  // namespace redvelvet
