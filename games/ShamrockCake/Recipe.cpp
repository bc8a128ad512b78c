/*
 * Holds the text and pictures of the recipe book, as data with no logic of its own. The pages run
 * in reading order: a page of ingredients comes before the page of steps that uses them, for the
 * cheesecake, the layers and the frosting in turn, and a last page puts the cake together. An
 * ingredient is a short text with a function that makes its picture, so listing the pages makes no
 * props by itself. The baking soda is the exception, as it names a stored picture instead.
 */
#include "games/ShamrockCake/Recipe.h"

#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace shamrock {

using namespace kitchen;
using namespace kitchen::props;

// Returns seven pages, built anew at each call. A page names either ingredients or a picture with
// steps, and the fields it leaves out keep their defaults. The line breaks inside the ingredient
// texts set the amount above the name. Some figures are played out in the first level too and
// should change together with it: 325 is keyed in on the oven as three, two, five, the 45 minutes
// of baking are the count that the timer starts from, and the chilling counts from 4 hours.
std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For the cheesecake",
       .ingredients = {{"1 lb\ncream cheese", [] { return creamCheese(); }},
                       {"2/3 cup\nsugar", [] { return sugar(); }},
                       {"a pinch\nof salt", [] { return salt(); }},
                       {"2 large\neggs", [] { return eggs(); }},
                       {"1/3 cup\nsour cream", [] { return tub("Sour cream", whipped(milkWhite)); }},
                       {"1/3 cup\nwhipping cream", [] { return creamJug(); }},
                       {"1 teaspoon\nvanilla", [] { return vanilla(); }}}},
      {.heading = "The cheesecake",
       .picture = "ShamrockCake/stageCheesecake",
       .steps = {"Ask a grown-up to heat the oven to 325 °F.", "Beat everything together until smooth.",
                 "Pour it into a lined 9-inch pan. Stand that in a roasting pan of hot water.",
                 "Bake for 45 minutes, then cool on a rack.",
                 "Chill for 4 hours. Loosen the edge with a knife and turn it out."}},
      {.heading = "For the layers",
       .ingredients = {{"2½ cups\nflour", [] { return flour(); }},
                       {"1 tbsp\ncocoa", [] { return cocoa(); }},
                       {"½ tsp\nsalt", [] { return salt(); }},
                       {"1¼ cups\noil", [] { return oil(); }},
                       {"1½ cups\nsugar", [] { return sugar(); }},
                       {"2 large\neggs", [] { return eggs(); }},
                       {"2 tsp\nvanilla", [] { return vanilla(); }},
                       pictured("1½ tsp\nbaking soda", "props/sodaJar"),
                       {"2 tsp\nvinegar", [] { return smallBowl(palette::coral, liquid(rgb(0xeef6f8)), 0.7F); }},
                       {"1 cup\nbuttermilk", [] { return milkBottle("Butter-\nmilk"); }},
                       {"1 tbsp\ngreen colour", [] { return foodColour(rgb(0x4cb85c)); }}}},
      {.heading = "The green layers",
       .picture = "ShamrockCake/stageLayers",
       .steps = {"Heat the oven to 325 °F. Mix the flour, the cocoa and the salt.",
                 "Beat in the oil, sugar, eggs and vanilla.",
                 "Stir the soda into the vinegar. It fizzes! Mix it in with the buttermilk and the colour.",
                 "Share between two greased 9-inch pans and bake for 35 minutes.",
                 "Loosen the edges and turn out onto racks."}},
      {.heading = "For the top",
       .ingredients = {{"12 oz\ncream cheese", [] { return creamCheese(); }},
                       {"½ cup\nsoft butter", [] { return butter(); }},
                       {"½ cup\nmascarpone", [] { return tub("Mascarpone", whipped(rgb(0xfff6dc)), rgb(0xa9dcf5)); }},
                       {"4 cups\npowdered sugar", [] { return powderedSugar(); }},
                       {"1 cup green\ncandy melts", [] { return candyMelts(rgb(0x4cb85c)); }},
                       {"2 tablespoons\ngreen sprinkles", [] { return sprinkleShaker(rgb(0x74e070)); }}}},
      {.heading = "The frosting",
       .picture = "ShamrockCake/stageFrosting",
       .steps = {"Beat the cream cheese, butter, mascarpone and powdered sugar until fluffy.",
                 "Melt the candy in the microwave on low for 3 minutes.", "Pour it into a piping bag.",
                 "Pipe four clovers onto baking paper and let them set."}},
      {.heading = "All together",
       .picture = "dishes/ShamrockCake",
       .steps = {"Stack a green layer, the cheesecake and the other green layer.",
                 "Spread on a thin coat of frosting and chill for half an hour.",
                 "Spread on the rest and scatter the sprinkles.", "Stand the clovers on top.",
                 "Cut a slice and share your luck!"}},
  };
}

}  // namespace shamrock
