/*
 * Builds the three pages of the muffin recipe: the ingredients, the batter, then baking and
 * sharing. The first page pairs captions with props, the other two pair a picture with written
 * steps.
 */
#include "games/BlueberryMuffins/Recipe.h"

#include "games/BlueberryMuffins/Pantry.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

namespace blueberry {

using namespace kitchen;
using namespace kitchen::props;

std::vector<RecipePage> recipePages() {
  // Each ingredient holds a function that makes its prop on demand, which keeps the pages
  // copyable, as a braced vector requires; a unique_ptr in their place would not compile. The egg
  // is made with eggs(1) to match its caption, as in the level, where one egg is cracked into the
  // jug.
  return {
      {.heading = "For six muffins",
       .ingredients = {{"1½ cups\nflour", [] { return flour(); }},
                       {"½ cup\nsugar", [] { return sugar(); }},
                       {"½ teaspoon\nsalt", [] { return salt(); }},
                       {"2 teaspoons\nbaking powder", [] { return props::bakingPowder(); }},
                       {"1/3 cup\noil", [] { return oil(); }},
                       {"1 large\negg", [] { return eggs(1); }},
                       {"½ cup\nmilk", [] { return milk(); }},
                       {"1 cup\nblueberries", [] { return blueberries(); }}}},
      {.heading = "The batter",
       .picture = "BlueberryMuffins/stageBatter",
       .steps = {"Ask a grown-up to heat the oven to 400 °F. Set six paper cases in a muffin tin.",
                 "Stir the flour, sugar, salt and baking powder together in a big bowl.",
                 "Whisk the oil, egg and milk in a jug, and pour it onto the flour.",
                 "Stir just until it is mixed; a few lumps are fine. Fold in the blueberries."}},
      {.heading = "Bake and share",
       .picture = "dishes/BlueberryMuffins",
       .steps = {"Ladle the batter into the six cases, two thirds full.", "Sprinkle a little sugar over each one.",
                 "Bake for 20 minutes, until golden and springy on top.",
                 "Let them cool a little in the tin, then set them on a plate. Share!"}},
  };
}

}  // namespace blueberry
