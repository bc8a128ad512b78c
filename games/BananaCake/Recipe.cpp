/*
 * Builds the pages of the banana cake's recipe card as plain data. A page holds either
 * ingredients, each with a caption and a way to get its picture, or a stage picture with written
 * steps. The two kinds are interleaved, so a list of ingredients comes before the steps that use
 * it. The props come from the kitchen's shared stock and from this cake's own pantry.
 */
#include "games/BananaCake/Recipe.h"

#include "games/BananaCake/Pantry.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace banana {

using namespace kitchen;
using namespace kitchen::props;

// The pages are built anew at each call and nothing is kept between calls. The amounts, times and
// temperatures are text for the reader: the 300 °F written here and the 30 keyed in on the oven in
// Step2_BananaCake are separate values, and a change to one leaves the other as it was.
std::vector<RecipePage> recipePages() {
  // Ingredients carry small functions that make a prop, not the props themselves. A vector copies
  // its elements out of a braced list, and a page that owned a unique_ptr could not be copied. The
  // \n in a caption sets its line break by hand.
  return {
      {.heading = "For the cake",
       .ingredients = {{"3 cups\nflour", [] { return flour(); }},
                       pictured("1½ tsp\nbaking soda", "props/sodaJar"),
                       {"¼ tsp\nsalt", [] { return salt(); }},
                       {"¾ cup\nsoft butter", [] { return butter(); }},
                       {"1 cup\nwhite sugar", [] { return sugar(); }},
                       {"½ cup\nbrown sugar", [] { return brownSugar(); }},
                       {"2 large\neggs", [] { return eggs(); }},
                       {"3 ripe bananas,\nmashed", [] { return mashedBanana(); }},
                       {"1 cup\nbuttermilk", [] { return buttermilk(); }},
                       {"¾ cup\nwalnuts", [] { return walnuts(); }}}},
      {.heading = "The batter",
       .picture = "BananaCake/stageBatter",
       .steps = {"Whisk the flour, the baking soda and the salt in a bowl.",
                 "Beat the butter with both sugars until light and fluffy.",
                 "Beat in the eggs one at a time, then the mashed bananas.",
                 "Mix in the flour mixture and the buttermilk, a little of each in turn.",
                 "Stir in the chopped walnuts with a wooden spoon."}},
      {.heading = "Baking",
       .picture = "BananaCake/stageBake",
       .steps = {"Ask a grown-up to heat the oven to 300 °F.", "Grease a 9-inch cake pan and pour in the batter.",
                 "Bake for 50 minutes, until a toothpick comes out clean.",
                 "Switch off the oven and take the cake out with oven mitts.",
                 "Let it cool on a rack before you frost it."}},
      {.heading = "For the frosting and the top",
       .ingredients = {{"8 oz\ncream cheese", [] { return creamCheese(); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"2 cups\npowdered sugar", [] { return powderedSugar(); }},
                       {"1 cup\nwhipped cream", [] { return pipingBag(); }},
                       {"2\nbananas", [] { return std::make_unique<Thing>("props/banana"); }},
                       {"1\nstrawberry", [] { return std::make_unique<Thing>("props/strawberry"); }}}},
      {.heading = "The frosting",
       .picture = "BananaCake/stageFrosting",
       .steps = {"Beat the cream cheese until it is soft.", "Add the vanilla and the powdered sugar.",
                 "Mix with the mixer until smooth and creamy."}},
      {.heading = "Decorate",
       .picture = "dishes/BananaCake",
       .steps = {"Spread the frosting over the top of the cooled cake.", "Then spread it round the sides, and again.",
                 "Pipe swirls of whipped cream around the top.", "Add banana slices and a strawberry, and share it!"}},
  };
}

}  // namespace banana
