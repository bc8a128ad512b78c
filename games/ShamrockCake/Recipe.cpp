#include "games/ShamrockCake/Recipe.h"

namespace shamrock {

using namespace kitchen;

std::vector<RecipePage> recipePages() {
  return {
      {.heading = "The cheesecake",
       .picture = "ShamrockCake/stageCheesecake",
       .steps = {"Ask a grown-up to heat the oven to 325 °F.", "Beat everything together until it is smooth.",
                 "Pour it into a lined 9-inch pan. Stand that in a roasting pan of hot water.",
                 "Bake for 45 minutes, then cool on a rack.", "Chill for 4 hours, loosen the edge and turn it out."}},
      {.heading = "The green layers",
       .picture = "ShamrockCake/stageLayers",
       .steps = {"Heat the oven to 325 °F. Mix the flour, cocoa and salt.", "Beat in the oil, sugar, eggs and vanilla.",
                 "Stir the soda into the vinegar. It fizzes! Add it with the buttermilk and the colour, and mix.",
                 "Share between two greased 9-inch pans and bake for 35 minutes.",
                 "Loosen the edges and turn out onto racks."}},
      {.heading = "The frosting",
       .picture = "ShamrockCake/stageFrosting",
       .steps = {"Beat the cream cheese, butter, cream and powdered sugar until fluffy.",
                 "Melt the candy in the microwave on low for 3 minutes.", "Pour it into a piping bag.",
                 "Pipe four clovers onto a lined plate and let them set."}},
      {.heading = "All together",
       .picture = "dishes/ShamrockCake",
       .steps = {"Stack a green layer, the cheesecake and the other green layer.",
                 "Spread on a thin coat of frosting and chill for half an hour.",
                 "Spread on the rest, and scatter the sprinkles.", "Stand the clovers on top.",
                 "Cut a slice and share your luck!"}},
  };
}

}  // namespace shamrock
