/*
 * Builds the recipe's five pages, two that list ingredients and three that give steps. An
 * ingredient page pairs a caption with a function that makes a prop, while a steps page pairs a
 * picture with sentences. No prop is made while the list is built, since the lambdas run only when
 * they are called.
 */
#include "games/CandyCake/Recipe.h"

#include "games/CandyCake/Props.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace candy {

using namespace kitchen;
using namespace kitchen::props;

// Takes no arguments and keeps no state, so two calls give equal but separate lists. The
// ingredient functions capture nothing, so they can be copied along with their page and called at
// any later time.
std::vector<RecipePage> recipePages() {
  // Designated initialisers must follow the order in which the page declares its fields. A field
  // left out keeps its default: the ingredient pages set no picture or steps, and the steps pages
  // no ingredients. The line break inside a caption splits it in two, so that "1 cup" stands above
  // "milk".
  return {
      {.heading = "For the batter",
       .ingredients = {{"1 cup\nmilk", [] { return milkBottle("Milk"); }},
                       {"6 large\negg whites", [] { return smallBowl(palette::butter, liquid(rgb(0xf4f1e4)), 0.8F); }},
                       {"1 tsp almond\nextract", [] { return almondExtract(); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"2¼ cups\ncake flour", [] { return cakeFlour(); }},
                       {"1¾ cups\nsugar", [] { return sugar(); }},
                       {"4 tsp baking\npowder", [] { return shaker("Baking\npowder", powder(palette::white)); }},
                       {"½ cup rainbow\nsprinkles", [] { return rainbowSprinkles(); }},
                       {"¾ cup salted\nbutter", [] { return butter(palette::sky); }}}},
      {.heading = "The sprinkle cake",
       .picture = "CandyCake/stageBatter",
       .steps = {"Whisk the milk, egg whites, almond and vanilla in a medium bowl.",
                 "Mix the flour, sugar, baking powder and sprinkles in a large bowl.",
                 "Beat in the soft butter, then the egg mixture.", "Ask a grown-up to heat the oven to 350 °F.",
                 "Grease and flour two 8-inch pans, fill them and bake for 20 minutes. Cool on racks."}},
      {.heading = "For the candies",
       .ingredients = {{"white\nfondant", [] { return smallBowl(palette::lilac, whipped(rgb(0xfffdf6)), 0.7F); }},
                       {"green\ncolour", [] { return foodColour(rgb(0x4cb85c)); }},
                       {"pink\ncolour", [] { return foodColour(rgb(0xff7fb3)); }},
                       {"orange\ncolour", [] { return foodColour(rgb(0xffa23c)); }},
                       {"blue\ncolour", [] { return foodColour(rgb(0x5aa9f0)); }},
                       {"edible\nglue", [] { return foodColour(rgb(0xf4f1e4)); }}}},
      {.heading = "The fondant",
       .picture = "CandyCake/stageFondant",
       .steps = {"Colour four balls of fondant green, pink, orange and blue.", "Knead a drop of edible glue into each.",
                 "Roll one into a log and shape a candy.", "Press green fondant into a triangle muffin cup.",
                 "Top it with a chocolate ball, syrup, crush, frosting and a strawberry."}},
      {.heading = "All together",
       .picture = "dishes/CandyCake",
       .steps = {"Set one cake on the stand and frost it in two passes.",
                 "Stack the second cake and frost it the same way.", "Add the fondant candies and the gems.",
                 "Add the fondant cakes and the muffin-cup cake.", "Share it with friends!"}},
  };
}

}  // namespace candy
