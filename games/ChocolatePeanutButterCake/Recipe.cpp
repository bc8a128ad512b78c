/*
 * Lays out the recipe as seven pages in reading order, where lists of ingredients alternate with
 * illustrated steps. An ingredient pairs a caption with a function that makes its picture, drawn
 * from this recipe's props or from the kitchen's pantry. The quantities are plain text: changing
 * one here changes nothing in what the levels pour.
 */
#include "games/ChocolatePeanutButterCake/Recipe.h"

#include "games/ChocolatePeanutButterCake/Props.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace peanut {

using namespace kitchen;
using namespace kitchen::props;

// Names such as cocoa() come from kitchen::props through the using directive, while cakeFlour()
// and its like are peanut's own. A function added to peanut under a pantry name, say butter(),
// would hide the pantry's and change the picture here without an error.
std::vector<RecipePage> recipePages() {
  // A braced list copies its elements into the vector, so a page has to be copyable. The
  // ingredients are therefore given as functions that make a prop when called; a page that owned a
  // unique_ptr could not be copied. Each caption carries one line break, which splits it into two
  // short lines.
  return {
      {.heading = "For the cake",
       .ingredients = {{"1¾ cups\ncake flour", [] { return cakeFlour(); }},
                       {"¾ cup\ncocoa", [] { return cocoa(); }},
                       {"1½ tsp\nbaking powder", [] { return bakingPowder(); }},
                       {"1½ tsp\nbaking soda", [] { return bakingSoda(); }},
                       {"1 tsp\nsalt", [] { return salt(); }},
                       {"2 cups\nsugar", [] { return sugar(); }},
                       {"1 cup\nhot water", [] { return kettle(); }},
                       {"2 oz melted\nchocolate", [] { return meltedChocolate(); }},
                       {"½ cup\nmelted butter", [] { return meltedButter(); }},
                       {"¼ cup\noil", [] { return oil(); }},
                       {"2 tsp\nvanilla", [] { return vanilla(); }},
                       {"2 large\neggs", [] { return eggs(); }}}},
      {.heading = "The chocolate cake",
       .picture = "ChocolatePeanutButterCake/stageBatter",
       .steps = {"Mix the flour, cocoa, baking powder, soda, salt and sugar.",
                 "Stir the hot water into the chocolate, butter, oil and vanilla.", "Beat in the two eggs.",
                 "Beat the chocolate mixture into the flour mixture until smooth."}},
      {.heading = "Bake the layers",
       .picture = "ChocolatePeanutButterCake/stageLayers",
       .steps = {"Ask a grown-up to heat the oven to 350 °F.", "Grease two 9-inch pans and dust them with flour.",
                 "Share the batter between them.", "Bake for 30 minutes.",
                 "Cool for 10 minutes, then turn out onto a rack."}},
      {.heading = "For the frosting",
       .ingredients = {{"½ cup\nsoft butter", [] { return butter(); }},
                       {"1 cup\npeanut butter", [] { return peanutButter(); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"a pinch\nof salt", [] { return salt(); }},
                       {"3 cups\npowdered sugar", [] { return powderedSugar(); }},
                       {"¼ cup\nmilk", [] { return milkBottle("Milk"); }}}},
      {.heading = "The frosting",
       .picture = "ChocolatePeanutButterCake/stageFrosting",
       .steps = {"Beat the butter and the peanut butter until creamy.", "Add the vanilla and the salt.",
                 "Beat in the powdered sugar and the milk until fluffy."}},
      {.heading = "To finish",
       .ingredients = {{"½ cup\nchocolate glaze", [] { return glazeJug(); }},
                       {"a handful of\ncandy gems", [] { return bowlOfGems(); }},
                       {"8 peanut\nbutter cups", [] { return bowlOfCups(); }}}},
      {.heading = "All together",
       .picture = "dishes/ChocolatePeanutButterCake",
       .steps = {"Frost the first layer and set the second on top.", "Frost the top and the sides.",
                 "Chill for half an hour.", "Pour the chocolate glaze over the top.",
                 "Scatter the gems and stand the peanut butter cups round the top."}},
  };
}

}  // namespace peanut
