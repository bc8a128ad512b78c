/*
 * Builds the cookbook pages that gameRules() puts into the game's recipe screen. A page of
 * ingredients comes before the page of steps that uses them, first for the cake and then for the
 * filling. Each ingredient pairs its caption with a small function that makes its prop, so no prop
 * exists until that function is called.
 */
#include "games/StrawberryCake/Recipe.h"

#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Packets.h"

namespace strawberry {

using namespace kitchen;
using namespace kitchen::props;

namespace {

// The gelatin and the halved berries share this red. The level keeps its own constant of the same
// value, so a change here must be made there too if the two are to match.
constexpr Colour strawberryRed = rgb(0xee3446);

}  // namespace

// The makers capture nothing, so they stay valid after this call returns.
std::vector<RecipePage> recipePages() {
  // A vector copies its elements out of a braced list, so a page has to be copyable. Functions
  // that return a new prop allow that, where a unique_ptr to the prop itself would not. Members
  // left out, such as the picture of an ingredients page, keep their defaults.
  return {
      {.heading = "For the cake",
       .ingredients = {{"1 box (15 oz)\nwhite cake mix", [] { return cakeMix(); }},
                       {"1 packet (3 oz)\nstrawberry gelatin", [] { return gelatin(strawberryRed); }},
                       {"1 cup\nstrawberry purée",
                        [] { return smallBowl(palette::butter, liquid(rgb(0xf0566e)), 0.8F); }},
                       {"4 large\neggs", [] { return eggs(4); }},
                       {"½ cup\noil", [] { return oil(); }},
                       {"¼ cup\nwater", [] { return creamJug(liquid(rgb(0xcdeefc)), palette::sky); }},
                       {"1 tablespoon\nflour, for the pan", [] { return flour(); }}}},
      {.heading = "The pink cake",
       .picture = "StrawberryCake/stageSponge",
       .steps = {"Ask a grown-up to heat the oven to 350 °F. Grease a deep 9-inch pan and dust it with flour.",
                 "Stir the cake mix and the gelatin together in a big bowl.",
                 "Blend 10 oz of strawberries smooth for the purée. Add it with the eggs, oil and water.",
                 "Beat for 2 minutes, until smooth and pink. Pour it into the pan.",
                 "Bake for 45 minutes, until a toothpick comes out clean. Cool it on a rack."}},
      {.heading = "For the filling and top",
       .ingredients = {{"2 cups\nwhipping cream", [] { return creamJug(); }},
                       {"1/3 cup\npowdered sugar", [] { return powderedSugar(); }},
                       {"1 cup sliced\nstrawberries",
                        [] { return bowlOf("food/strawberrySlice", rgb(0xff9aa6), palette::sky, 1.5F); }},
                       {"6 strawberries,\nhalved", [] { return bowlOf("food/strawberryHalf", strawberryRed); }},
                       {"1 big\nstrawberry", [] { return std::make_unique<Thing>("props/strawberry"); }}}},
      {.heading = "All together",
       .picture = "dishes/StrawberryCake",
       .steps = {"Whip the cream with the powdered sugar until it holds soft peaks.",
                 "Turn the cake out and cut it across into two layers.",
                 "Spread cream on the bottom layer, lay the slices on it, and put the top layer on.",
                 "Cover the top and the sides with cream. Pipe swirls round the edge.",
                 "Add the halved strawberries, and the big one in the middle. Chill, then share!"}},
  };
}

}  // namespace strawberry
