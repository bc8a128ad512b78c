/*
 * Holds the recipe as a table of seven pages in the order of the levels: batter, roses, baking,
 * decoration. A page either lists ingredients, with a caption and a picture to each, or has one
 * picture and the steps that belong to it. An ingredient is drawn by a function that builds its
 * prop when called, or by pictured() from an image path. Nothing here keeps state, and a call
 * builds the whole list anew.
 */
#include "games/AppleCake/Recipe.h"

#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Pantry.h"

namespace apple {

using namespace kitchen;
using namespace kitchen::props;

// Some entries repeat what is fixed elsewhere and have to change together with it: four slices to
// a rose and five roses are `slicesPerRose` and `roseCount` in Roses.h, and the bowl of chopped
// apples takes the same colours and the same 0.85 as choppedApples() in the first level. The `\n`
// in a caption sets its line break by hand. The fractions and degree signs are not ASCII, so the
// encoding of the file matters.
std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For the batter",
       .ingredients = {{"2 large\neggs", [] { return eggs(); }},
                       {"¾ cup\nsugar", [] { return sugar(); }},
                       {"1 teaspoon\nvanilla", [] { return vanilla(); }},
                       {"½ cup\nsunflower oil", [] { return oil(); }},
                       {"2 apples, peeled\nand chopped",
                        [] { return smallBowl(palette::mint, bits(rgb(0xf6e7a6)), 0.85F); }},
                       {"1½ cups\nflour", [] { return flour(); }},
                       pictured("2 teaspoons\nbaking powder", "props/powderJar")}},
      {.heading = "The batter",
       .picture = "AppleCake/stageBatter",
       .steps = {"Beat the eggs with the sugar until pale.", "Stir in the vanilla and the oil.",
                 "Fold in the chopped apples.", "Sift in the flour and the baking powder.",
                 "Mix slowly until no flour shows."}},
      {.heading = "For the roses",
       .ingredients = {pictured("3 red apples,\nthinly sliced", "AppleCake/appleSlices"),
                       pictured("2 tablespoons\nmaple syrup", "AppleCake/syrupBottle"),
                       {"2 tablespoons\nsugar", [] { return sugar(); }},
                       {"1 cup\nwater", [] { return kettle(); }}}},
      {.heading = "The apple roses",
       .picture = "AppleCake/stageRoses",
       .steps = {"Ask a grown-up to simmer the slices with the syrup, sugar and water for 3 minutes.",
                 "Drain them in a colander and lay them on a paper towel.",
                 "Overlap four slices in a row, red edges up.", "Roll them up tightly into a rose.",
                 "Make five roses."}},
      {.heading = "Baking",
       .picture = "AppleCake/stageBake",
       .steps = {"Heat the oven to 170 °C (340 °F).", "Pour the batter into a greased 9-inch pan.",
                 "Press the five roses into the top.", "Bake for 45 minutes, until golden.",
                 "Cool for 10 minutes, loosen the edge with a knife and turn it onto a rack."}},
      {.heading = "To decorate",
       .ingredients = {pictured("a handful of\nblack grapes", "AppleCake/blackGrapes"),
                       pictured("a handful of\nred grapes", "AppleCake/redGrapes"),
                       {"½ cup\nstrawberry frosting",
                        [] { return smallBowl(palette::sky, whipped(rgb(0xf9829e)), 0.9F); }},
                       {"2 tablespoons\nchocolate chips",
                        [] { return smallBowl(palette::butter, bits(rgb(0x4d2815)), 0.8F); }},
                       pictured("a scoop of\nvanilla ice cream", "AppleCake/iceCream")}},
      {.heading = "All together",
       .picture = "dishes/AppleCake",
       .steps = {"Set the cake on a stand.", "Tuck the grapes in beside the roses.",
                 "Drizzle the frosting over the top.", "Add a scoop of ice cream with chocolate chips.",
                 "Cut a slice and enjoy!"}},
  };
}

}  // namespace apple
