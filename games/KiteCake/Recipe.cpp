/*
 * Lists the pages of the recipe book for the kite cake, with ingredient pages and method pages
 * taking turns. The props come from the game's own pantry and the kitchen's shared stock, and the
 * amounts are plain text that nothing here checks against the steps.
 */
#include "games/KiteCake/Recipe.h"

#include "games/KiteCake/Pantry.h"
#include "games/KiteCake/Rules.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace kite {

using namespace kitchen;
using namespace kitchen::props;

// Most ingredients pair a caption with a small function that builds the prop when it is called.
// That lets butterBowl, vanilla and the milk bottle appear on two pages without sharing one
// object, and lets a call fix its arguments, as eggs(4) does to match "4 large eggs". The candy
// sticks and the streamer need only a picture, so they go through pictured(). The line breaks
// inside the captions are part of the text, and a new caption has to bring its own.
std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For the cake",
       .ingredients = {{"½ cup\nsoft butter", [] { return butterBowl(); }},
                       {"1 cup\nsugar", [] { return sugarBowl(); }},
                       {"1 ripe\nstrawberry", [] { return strawberry(); }},
                       {"4 large\neggs", [] { return eggs(4); }},
                       {"2 cups\nflour", [] { return flourBowl(); }},
                       {"½ cup\nstrawberry purée", [] { return pureeBowl(); }},
                       {"2 tsp\nbaking powder", [] { return bakingPowder(); }},
                       {"½ cup\nmilk", [] { return milkBottle("Milk"); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }}}},
      {.heading = "The strawberry cake",
       .picture = "KiteCake/stageBatter",
       .steps = {"Beat the butter, the sugar and the strawberry.", "Beat in the eggs one at a time.",
                 "Mix in the flour, the purée, the baking powder, the milk and the vanilla.",
                 "Pour it into a lined kite-shaped pan and bake at 350 °F for 30 minutes.",
                 "Run a knife round the edge and turn it out onto a rack."}},
      {.heading = "For the icing",
       .ingredients = {{"½ cup\nshortening", [] { return shortening(); }},
                       {"½ cup\nsoft butter", [] { return butterBowl(); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"4 cups\npowdered sugar", [] { return icingSugarBowl(); }},
                       {"2 tbsp\nmilk", [] { return milkBottle("Milk"); }},
                       {"green food\ncolour", [] { return foodColour(colourGreen); }},
                       {"purple food\ncolour", [] { return foodColour(colourPurple); }}}},
      {.heading = "Green and purple",
       .picture = "KiteCake/stageIcing",
       .steps = {"Beat the shortening, butter, vanilla, sugar and milk until fluffy.",
                 "Share the icing between two bowls.", "Stir green into one and purple into the other."}},
      {.heading = "To decorate",
       .ingredients = {pictured("2 candy\nsticks", "KiteCake/candy"),
                       {"green\nsmarties", [] { return smarties(greenSmartie, icingGreen); }},
                       {"purple\nsmarties", [] { return smarties(purpleSmartie, icingPurple); }},
                       pictured("a ribbon\nstreamer", "KiteCake/streamer")}},
      {.heading = "The kite",
       .picture = "dishes/KiteCake",
       .steps = {"Set the cake on a stand.", "Spread on the green icing, then the purple.",
                 "Lay on the candy sticks and the smarties.", "Add a streamer for the kite's tail."}},
  };
}

}  // namespace kite
