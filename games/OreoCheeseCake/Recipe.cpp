/*
 * Builds the recipe as six pages that follow the order of cooking, from the crust through the
 * filling and the panda cakes to the assembly. Two pages list ingredients, and the other four pair
 * one picture with its steps. An ingredient is a label with either a stored picture or a small
 * function that makes the prop to draw, so these pages share the kitchen's props with the levels.
 */
#include "games/OreoCheeseCake/Recipe.h"

#include "games/OreoCheeseCake/Props.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace oreo {

using namespace kitchen;
using namespace kitchen::props;

// The prop makers capture nothing, so they can still be run after this function has returned.
// Labels and drawings are independent: "12 paper cases" is drawn by `looseCases(4)`. The oven
// temperatures are plain text here and are given again as digits in the levels, 350, 325 and 350,
// so a change to one has to be made in both places.
std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For the crust",
       .ingredients = {pictured("12 chocolate\nsandwich cookies", "OreoCheeseCake/cookieStack"),
                       {"2 tablespoons\nmelted butter", [] { return butter(); }},
                       {"12 paper\ncases", [] { return looseCases(4); }}}},
      {.heading = "The cookie crust",
       .picture = "OreoCheeseCake/stageCrust",
       .steps = {"Whizz the cookies to crumbs in a blender.", "Stir in the butter.",
                 "Spoon the crumbs into paper cases in a muffin tray and press them down.",
                 "Ask a grown-up to bake them at 350 °F for 5 minutes."}},
      {.heading = "For the filling",
       .ingredients = {{"1 lb\ncream cheese", [] { return creamCheese(); }},
                       {"½ cup\nsugar", [] { return sugar(); }},
                       {"2 large\neggs", [] { return eggs(); }},
                       {"1 teaspoon\nvanilla", [] { return vanilla(); }},
                       {"6 cookies,\ncrushed", [] { return smallBowl(palette::sky, bits(cookieDark), 0.5F); }}}},
      {.heading = "The cheesecake",
       .picture = "OreoCheeseCake/stageFilling",
       .steps = {"Beat the cream cheese and the sugar until smooth.", "Beat in the eggs and the vanilla.",
                 "Fold in the crushed cookies.", "Share it between the cases on the crusts.",
                 "Bake at 325 °F for 20 minutes."}},
      {.heading = "Panda cakes",
       .picture = "OreoCheeseCake/stagePanda",
       .steps = {"Pipe cake batter into six paper cases, then a white topping on each.",
                 "Bake at 350 °F for 15 minutes and let them cool.",
                 "Give each one a panda face and set them on a plate.",
                 "Whip cream, sugar and vanilla for the frosting."}},
      {.heading = "All together",
       .picture = "dishes/OreoCheeseCake",
       .steps = {"Set the muffins in their liners.", "Pipe a swirl of frosting on each.",
                 "Stand a panda cookie on top, and share!"}},
  };
}

}  // namespace oreo
