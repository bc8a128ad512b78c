/*
 * Builds the recipe as data to page through: the ingredients of the meatloaf and of the mash, each
 * list followed by its method, then the baking and the putting together. An ingredient is either a
 * ready picture under its caption, or a caption with a function that makes the prop on demand.
 * Many of those props repeat the colours and glazes that the levels give the same food, such as
 * 0xe2b26a for the bread crumbs, so a change of colour there has to be made here too.
 */
#include "games/MeatloafCake/Recipe.h"

#include "games/MeatloafCake/Props.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

namespace meatloaf {

using namespace kitchen;
using namespace kitchen::props;

// Makes a new vector at each call and keeps nothing. The ingredients hold lambdas rather than
// finished props because bowlOf() and pepperShaker() return a unique_ptr, while a vector filled
// from a braced list copies its elements.
std::vector<RecipePage> recipePages() {
  // The order here is the order of the pages. Designated initialisers must follow the order in
  // which the struct declares its fields, and a field left out keeps its default.
  return {
      {.heading = "For the meatloaf",
       .ingredients = {pictured("2 lb\nbeef", "MeatloafCake/beef"),
                       pictured("1 green\ncapsicum", "MeatloafCake/capsicum"),
                       pictured("1 large\nonion", "MeatloafCake/onion"),
                       {"2 large\neggs", [] { return eggs(); }},
                       {"1 tbsp hot\npepper sauce", [] { return creamJug(liquid(rgb(0xd8463a)), palette::butter); }},
                       {"1 cup\nbread crumbs", [] { return bowlOf(powder(rgb(0xe2b26a)), palette::butter); }},
                       {"½ cup\noats", [] { return bowlOf(bits(rgb(0xe9d5a8)), palette::lilac); }},
                       {"1 tsp\nchili powder", [] { return bowlOf(powder(rgb(0xc0392b)), palette::sky); }},
                       {"1 tsp\nsalt", [] { return salt(); }},
                       {"½ tsp\nblack pepper", [] { return pepperShaker(); }}}},
      {.heading = "The meat",
       .picture = "MeatloafCake/stageMeat",
       .steps = {"Ask a grown-up to grind the beef into a large bowl.",
                 "Chop the capsicum and the onion into small pieces.",
                 "Beat the eggs with the hot sauce, then mix in everything else with clean hands."}},
      {.heading = "For the mashed potato",
       .ingredients = {{"3 lb potatoes,\nboiled",
                        [] { return mixingBowl(palette::coral, batter(rgb(0xf6e3a8)), 0.5F); }},
                       {"½ cup\nmilk", [] { return milkBottle("Milk"); }},
                       {"¼ cup\ncream", [] { return creamJug(liquid(milkWhite), palette::sky); }},
                       {"4 tbsp\nbutter", [] { return butter(palette::butter); }},
                       pictured("a pinch\nof nutmeg", "MeatloafCake/nutmeg"),
                       {"2 cloves garlic,\nsliced", [] { return bowlOf(bits(rgb(0xf3e6b0)), palette::sky); }},
                       {"6 sage leaves,\nchopped", [] { return bowlOf(bits(rgb(0x6fae6c)), palette::mint); }}}},
      {.heading = "The frosting",
       .picture = "MeatloafCake/stageMash",
       .steps = {"Mash the hot potatoes with the milk, cream and butter.",
                 "Season with salt, pepper and nutmeg, and mash until smooth.",
                 "Warm more butter with the garlic and sage, sieve it in and stir."}},
      {.heading = "Baking",
       .picture = "MeatloafCake/stageLoaf",
       .steps = {"Heat the oven to 350 °F.", "Press the meat mixture into two 8-inch pans and smooth the tops.",
                 "Bake for 45 minutes, rest for 10, then turn out to cool."}},
      {.heading = "All together",
       .picture = "dishes/MeatloafCake",
       .steps = {"Stack the two meatloaves with mash between them.", "Frost the top and sides with mashed potato.",
                 "Pipe a border, and garnish with lemon and cherry tomatoes.", "Cut a slice and serve it hot!"}},
  };
}

}  // namespace meatloaf
