#include "tests/games/ScreenChecks.h"

namespace {

const std::string game = "FlowerCupcakes";

// The stars of each level come from the seconds saved so far, so they never fall from one level to the next.
TEST(FlowerCupcakesScreens, TheRatingIsTheMeanOfTheLevelsStarsWithTheFractionDropped) {
  expectRatings(game, {{{{0, 10}, {0, 31}, {0, 0}, {0, 0}}, 1},   // 1, 5, 5, 5: 16 stars
                       {{{0, 10}, {0, 21}, {0, 10}, {0, 0}}, 2},  // 1, 4, 5, 5: 15
                       {{{0, 11}, {0, 0}, {0, 0}, {0, 0}}, 2},    // 2, 2, 2, 2: 8
                       {{{0, 10}, {0, 1}, {0, 0}, {0, 0}}, 3}});  // 1, 2, 2, 2: 7
}

TEST(FlowerCupcakesScreens, LinksOpenTheirPages) {
  expectLinks(game, {{"recipe", {{"vennix", "portal"}, {"button_FB", "socialPage"}}},
                     {"instructions", {{"googlePlayBtn", "storePageA"}, {"vennix", "portal"}}}});
}

TEST(FlowerCupcakesScreens, TheRecipeShowsAllItsPages) { expectRecipePages(game, "next", 5); }

}  // namespace
