/*
 * Sets out the recipe book as a list of five pages, in reading order: two pages of ingredients,
 * then three of steps with a picture. The ingredients are drawn with the props from the brownies'
 * pantry and the kitchen's own, so a change to a prop's looks shows here as well.
 */
#include "games/Brownies/Recipe.h"

#include "games/Brownies/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace brownies {

using namespace kitchen;
using namespace kitchen::props;

// Ingredients carry functions that make a prop, not the prop itself. A prop comes as a unique_ptr,
// which cannot be copied, while the braces here build the vector by copying its pages; a function
// can be copied and makes a fresh prop at each call.
std::vector<RecipePage> recipePages() {
  // The amounts stand in the captions alone, so the same butter block serves for ½ cup and for 3
  // tbsp. The eggs are the exception: the 3 in the caption and the 3 passed to eggs() must change
  // together.
  return {
      {.heading = "For the brownies",
       .ingredients = {{"4 oz dark\nchocolate", [] { return chocolateBar(); }},
                       {"½ cup\nbutter", [] { return butterBlock(); }},
                       {"3 tbsp\ncocoa", [] { return cocoa(); }},
                       {"1 cup\nsugar", [] { return sugar(); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"3\neggs", [] { return eggs(3); }},
                       {"¾ cup\nflour", [] { return flour(); }},
                       {"a pinch\nof salt", [] { return salt(); }},
                       {"½ cup\nwalnuts", [] { return walnutsJar(); }}}},
      {.heading = "For the frosting",
       .ingredients = {{"3 tbsp\nbutter", [] { return butterBlock(); }},
                       {"3 tbsp\ncocoa", [] { return cocoa(); }},
                       {"1 tbsp\nsyrup", [] { return milkBottle("Syrup", liquid(rgb(0xc98a2c)), rgb(0xf2b84b)); }},
                       {"½ tsp\nvanilla", [] { return vanilla(); }},
                       {"1 cup\npowdered sugar", [] { return powderedSugar(); }},
                       {"2 tbsp\nmilk", [] { return milkBottle("Milk"); }}}},
      {.heading = "The batter",
       .picture = "Brownies/stageBatter",
       .steps = {"Chop the chocolate and cut the butter into cubes.",
                 "Melt them in a bowl over a pot of simmering water, and stir.",
                 "Stir in the cocoa and the sugar, then the vanilla and the eggs one at a time.",
                 "Stir in the flour, the salt and the walnuts."}},
      {.heading = "Bake and frost",
       .picture = "Brownies/stageBake",
       .steps = {"Oil a baking tray and pour in the batter.", "Ask a grown-up to bake it for 30 minutes.",
                 "Let it cool on a rack.",
                 "Beat the butter, cocoa, syrup, vanilla, powdered sugar and milk into a frosting."}},
      {.heading = "Cut and serve",
       .picture = "dishes/Brownies",
       .steps = {"Spread the frosting over the brownie and cut it into nine squares.",
                 "Top six of them: walnuts, candies, almonds, chips, sprinkles and pecans.",
                 "Serve them on the tray, and share!"}},
  };
}

}  // namespace brownies
