/*
 * Builds the five pages of the recipe: two list ingredients, and three give the steps beside a
 * picture of the result. An ingredient's picture is a function that makes its prop when called, so
 * the list holds no props of its own. The cartons, eggs and oil are made with the same calls as in
 * the shop, so a change to their looks belongs in both places.
 */
#include "games/EasterNestCake/Recipe.h"

#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace easter {

using namespace kitchen;
using namespace kitchen::props;

// An ingredient page comes before the steps that use it. The three page pictures carry the same
// names as those of the levels in the game's rules, so a renamed picture has to change there too.
// Where several of a thing are needed, one prop may stand for them: one bottle for the six food
// colours and one bag for the six piping bags. The egg tray, though, is made with its real count
// of 4.
std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For the cake",
       .ingredients = {{"1 box (15 oz)\nyellow cake mix",
                        [] { return carton("Cake\nmix", powder(rgb(0xfff3d6)), palette::coral); }},
                       {"1 box (3.4 oz)\nlemon pudding",
                        [] { return carton("Lemon\npudding", powder(rgb(0xfff1a0))); }},
                       {"4 large\neggs", [] { return eggTray(4, palette::sky); }},
                       {"1 cup\nwater", [] { return creamJug(liquid(rgb(0xdff3fb))); }},
                       {"½ cup\nvegetable oil", [] { return oil(); }}}},
      {.heading = "The lemon cake",
       .picture = "EasterNestCake/stageCake",
       .steps = {"Ask a grown-up to heat the oven to 350 °F. Grease a bundt pan.",
                 "Beat the cake mix, pudding, eggs, water and oil for 2 minutes.", "Pour the batter into the pan.",
                 "Bake for about 45 minutes, until a skewer comes out clean.",
                 "Cool for 25 minutes, then turn it out onto a plate."}},
      {.heading = "For the frosting",
       .ingredients = {{"8 oz\ncream cheese", [] { return creamCheese(); }},
                       {"½ cup\nsoft butter", [] { return butter(); }},
                       {"4 cups\npowdered sugar", [] { return powderedSugar(); }},
                       {"1 teaspoon\nvanilla", [] { return vanilla(); }},
                       {"food colours:\nsix of them", [] { return foodColour(rgb(0xf2707f)); }},
                       {"6 piping\nbags", [] { return pipingBag(); }}}},
      {.heading = "Six colours",
       .picture = "EasterNestCake/stageColours",
       .steps = {"Beat the cream cheese and butter until smooth. Beat in the sugar and vanilla.",
                 "Keep a third of it white for the top.", "Share the rest between six small bowls.",
                 "Stir a few drops of a different colour into each: red, orange, yellow, green, blue and violet.",
                 "Spoon each colour into a piping bag."}},
      {.heading = "The nest",
       .picture = "dishes/EasterNestCake",
       .steps = {"Spread the white frosting over the cooled cake.",
                 "Pipe a ring of each colour around it, one after the other.",
                 "Fill the middle with chocolate eggs, like a nest.", "Slice and share at the Easter table!"}},
  };
}

}  // namespace easter
