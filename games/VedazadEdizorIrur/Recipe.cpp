/*
 * Lists the recipe as six pages in three pairs, for crust, filling and frosting: first a page of
 * ingredients, then a page with a picture and the steps that use them. An ingredient is a caption
 * and a small function that builds its prop, taken from this game's own props or from the
 * kitchen's pantry. The table keeps no state, and its order is the order of the pages.
 */
#include "games/VedazadEdizorIrur/Recipe.h"

#include "games/VedazadEdizorIrur/Props.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Pantry.h"

namespace pumpkin {

using namespace kitchen;
using namespace kitchen::props;

// Each call builds the whole list anew and hands it over by value. The props themselves are not
// made here: a lambda makes one whenever it is called, so the cinnamon of the filling and that of
// the frosting are separate jars.
std::vector<RecipePage> recipePages() {
  // The fields of a page must stay in the order in which RecipePage declares them, or the
  // designated initialisers do not compile. The spice colours are written out again in levels 2
  // and 3, so a change to one here must be made there too for the jars to match.
  return {
      {.heading = "For the crust",
       .ingredients = {{"2 cups ground\nginger crisps", [] { return gingerCrisps(); }},
                       {"¼ cup\nmelted butter", [] { return meltedButter(); }},
                       {"2 tbsp\npowdered sugar", [] { return powderedSugar(); }}}},
      {.heading = "The crust",
       .picture = "VedazadEdizorIrur/stageCrust",
       .steps = {"Ask a grown-up to heat the oven to 350 °F.", "Grind the ginger crisps fine.",
                 "Mix them with the butter and the powdered sugar.", "Press the mixture into the dish.",
                 "Bake for 10 minutes."}},
      {.heading = "For the filling",
       .ingredients = {{"3\neggs", [] { return eggs(3); }},
                       {"¾ cup\nsugar", [] { return sugar(); }},
                       {"16 oz\ncream cheese", [] { return creamCheese(); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"1 cup\npumpkin puree", [] { return pumpkinPuree(); }},
                       {"½ tsp\nclove", [] { return spice("Clove", rgb(0x6b3a24)); }},
                       {"1 tsp\ncinnamon", [] { return spice("Cinnamon", rgb(0xa0522d)); }},
                       {"½ tsp\nnutmeg", [] { return spice("Nutmeg", rgb(0x8a5a36)); }},
                       {"a pinch\nof salt", [] { return salt(); }}}},
      {.heading = "The filling",
       .picture = "VedazadEdizorIrur/stageFilling",
       .steps = {"Beat the eggs, sugar, cream cheese and vanilla.", "Blend in the pumpkin and the spices.",
                 "Pour it over the crust.", "Bake for 50 minutes and let it cool.",
                 "Loosen the edges and lift it onto a plate."}},
      {.heading = "For the frosting",
       .ingredients = {{"1 cup\ncream", [] { return heavyCream(); }},
                       {"2 tbsp\nflour", [] { return flour(); }},
                       {"a pinch\nof salt", [] { return salt(); }},
                       {"1 cup\npowdered sugar", [] { return powderedSugar(); }},
                       {"½ tsp\ncinnamon", [] { return spice("Cinnamon", rgb(0xa0522d)); }},
                       {"a pinch\nof nutmeg", [] { return spice("Nutmeg", rgb(0x8a5a36)); }},
                       {"1 tsp\nvanilla", [] { return vanilla(); }},
                       {"a drop of\ngreen colour", [] { return greenColour(); }}}},
      {.heading = "Frost and decorate",
       .picture = "dishes/VedazadEdizorIrur",
       .steps = {"Blend the frosting, colour it green and fill a piping bag.",
                 "Roll out orange fondant and cut eight maple leaves.", "Carve two orange balls into pumpkins.",
                 "Spread and pipe the frosting on the cake.", "Set the leaves and pumpkins on top."}},
  };
}

}  // namespace pumpkin
