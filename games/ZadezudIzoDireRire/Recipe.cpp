/*
 * Lays out the cake pop recipe as four pages in reading order: the ingredients for the cake, the
 * steps for it, then the same pair for the pops. Ingredient pages pair each label with a function
 * that makes its prop, while step pages carry one picture and a list of sentences. The glass of
 * lolly sticks comes from the game's own props, so a change to it shows here too.
 */
#include "games/ZadezudIzoDireRire/Recipe.h"

#include "games/ZadezudIzoDireRire/Pops.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Pantry.h"

namespace cakepops {

using namespace kitchen;
using namespace kitchen::props;

std::vector<RecipePage> recipePages() {
  // A vector filled from a braced list copies its elements, so a page must be copyable. A prop
  // held by unique_ptr could not be, which is why each ingredient holds a function that makes one.
  // The line breaks inside the labels are set by hand and need another look when a text changes.
  return {
      {.heading = "For the cake",
       .ingredients = {{"1 box (15 oz)\nwhite cake mix",
                        [] { return carton("White\ncake mix", powder(rgb(0xfff3d6)), palette::butter); }},
                       {"1 box (3 oz)\nstrawberry jelly",
                        [] { return carton("Strawberry\njelly", powder(rgb(0xf2707f)), palette::coral); }},
                       {"3 large\neggs", [] { return eggTray(3, palette::sky); }},
                       {"1 cup\nwater", [] { return creamJug(liquid(rgb(0xdff3fb))); }},
                       {"1/3 cup\ncanola oil", [] { return oil(); }},
                       {"cooking\nspray", [] { return sprayCan(rgb(0xf7a8c0)); }}}},
      {.heading = "The strawberry cake",
       .picture = "ZadezudIzoDireRire/stageCake",
       .steps = {"Ask a grown-up to heat the oven to 350 °F. Spray a cake pan.",
                 "Beat the cake mix, jelly, water, oil and eggs with a mixer.", "Pour the batter into the pan.",
                 "Bake for about 30 minutes.", "Cool it, then turn it out onto a plate."}},
      {.heading = "For the pops",
       .ingredients = {{"1 tub\nwhite icing",
                        [] { return tub("White\nicing", whipped(rgb(0xfffaf0)), palette::lilac); }},
                       {"candy melts", [] { return jar("Candy\nmelts", bits(rgb(0xf7a8c0)), palette::coral); }},
                       {"lolly sticks", []() -> std::unique_ptr<Thing> { return glassOfSticks(); }},
                       {"sprinkles", [] { return sprinkleShaker(rgb(0xf7a8c0)); }}}},
      {.heading = "Cake pops",
       .picture = "dishes/ZadezudIzoDireRire",
       .steps = {"Crumble the cake into a bowl and mix in the icing.", "Roll six balls and chill them.",
                 "Dip a stick in melted candy and push it into a ball.", "Dip each pop and stand it up to set.",
                 "Decorate them and stand them in a glass for Mother's Day!"}},
  };
}

}  // namespace cakepops
