/*
 * Holds the recipe as fixed data: five pages, built afresh on each call, which alternate between
 * what is needed and what to do until the closing page. A page fills either `ingredients` or
 * `steps` with a `picture`, and the fields it leaves out keep their defaults.
 */
#include "games/FlowerCupcakes/Recipe.h"

#include "games/FlowerCupcakes/Batters.h"
#include "games/FlowerCupcakes/Candies.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

namespace flower {

using namespace kitchen;
using namespace kitchen::props;

// Each ingredient pairs its label with a function rather than a finished prop, so no prop is built
// until that function is called. The labels break their lines by hand, so a reworded one needs its
// break set again. One prop may stand for several: the label for green and blue colour has only
// the green bottle, and the one for pink, yellow and violet only the pink.
std::vector<RecipePage> recipePages() {
  return {
      {.heading = "For the cupcakes",
       .ingredients = {{"½ cup\nsoft butter", [] { return butter(); }},
                       {"¾ cup\ncaster sugar", [] { return jar("Caster\nsugar", powder(palette::white)); }},
                       {"3 large\neggs", [] { return eggs(3); }},
                       {"1½ cups\nflour", [] { return flour(); }},
                       {"a pinch\nof salt", [] { return salt(); }},
                       {"1 tsp\nbaking soda",
                        [] { return jar("Baking\nsoda", powder(palette::white), rgb(0xbfe3f7)); }},
                       {"½ cup\nmilk", [] { return milkBottle("Milk"); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"green and\nblue colour", [] { return foodColour(greenColour); }}}},
      {.heading = "The cupcakes",
       .picture = "FlowerCupcakes/stageCupcakes",
       .steps = {"Beat the butter, sugar and eggs. Mix in the rest.",
                 "Share the batter between two bowls. Colour one green and one blue.",
                 "Half fill six liners with green, then top them up with blue.",
                 "Bake for 20 minutes at 350 °F and let them cool.",
                 "Cut the tops level, and cut three flowers out of them."}},
      {.heading = "Candy flowers",
       .ingredients = {{"a little\ngreen colour", [] { return foodColour(greenColour); }},
                       {"pink, yellow\nand violet", [] { return foodColour(candyColour(pinkCandy)); }},
                       {"6 spoonfuls\nof batter", [] { return smallBowl(palette::sky, plainBatter, 0.7F); }}}},
      {.heading = "The candy flowers",
       .picture = "FlowerCupcakes/stageCandies",
       .steps = {"Spray a daisy mould and paint the petals green.", "Colour the batter pink, yellow and violet.",
                 "Fill each flower with a colour.", "Bake for 12 minutes, let them cool and push them onto sticks."}},
      {.heading = "To finish",
       .picture = "dishes/FlowerCupcakes",
       .steps = {"Whip red colour into half the cream and chocolate syrup into the rest.",
                 "Fill two piping bags and pipe a swirl on each cupcake.",
                 "Set them on a plate and crown three with the candy flowers."}},
  };
}

}  // namespace flower
