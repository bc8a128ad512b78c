/*
 * Writes out the recipe as a list of pages that alternate between what is needed and what is done
 * with it. The needs come as captions paired with small functions that build the matching picture,
 * the same bottles, cartons and bowls that the shop and the levels use. The steps come as plain
 * sentences beside a stage or dish picture.
 */
#include "games/PizzaCupcakes/Recipe.h"

#include "games/PizzaCupcakes/Pantry.h"
#include "games/PizzaCupcakes/Rules.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

namespace pizza {

using namespace kitchen;
using namespace kitchen::props;

// The ingredients are functions and not finished things because the vector is filled from a braced
// list, which copies its elements, and a unique_ptr cannot be copied. The 400 °F and 350 °F in the
// baking steps are the same settings the second level has the player key in, so change them in
// both places.
std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For the batter",
       .ingredients = {{"2 cups\nflour", [] { return flour(); }},
                       {"1 tablespoon\nsugar", [] { return sugar(); }},
                       {"½ teaspoon\nsalt", [] { return salt(); }},
                       {"2 teaspoons\nbaking powder", [] { return carton("Baking\npowder", powder(palette::white)); }},
                       {"1 egg", [] { return eggs(1, palette::mint); }},
                       {"¼ cup oil", [] { return oil(); }},
                       {"1 cup milk", [] { return milkBottle("Milk"); }}}},
      {.heading = "The batter",
       .picture = "PizzaCupcakes/stageBatter",
       .steps = {"Whisk the flour, sugar, salt and baking powder in a big bowl.",
                 "Beat in the egg, the oil and the milk until smooth.",
                 "Stir in a handful of chopped pepperoni and grated cheese."}},
      {.heading = "For the topping",
       .ingredients = {{"1 cup grated\ncheese", [] { return cheeseBowl(); }},
                       {"24 slices\npepperoni", [] { return pepperoniBowl(); }},
                       {"tomato\nketchup", [] { return tomatoKetchup(); }},
                       {"chilli\nketchup", [] { return chilliKetchup(); }}}},
      {.heading = "Bake and top",
       .picture = "PizzaCupcakes/stageBake",
       .steps = {"Ask a grown-up to heat the oven to 400 °F. Put paper cases in a cupcake tray.",
                 "Fill each case half full with batter and bake for 15 minutes.",
                 "Let them cool a little, then spoon cheese on each and lay a slice of pepperoni on top.",
                 "Bake at 350 °F for 5 more minutes, until the cheese melts."}},
      {.heading = "To serve",
       .picture = "dishes/PizzaCupcakes",
       .steps = {"Set the cupcakes on a plate.", "Pour tomato and chilli ketchup into little bowls for dipping.",
                 "Eat them warm!"}},
  };
}

}  // namespace pizza
