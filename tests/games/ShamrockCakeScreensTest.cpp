/*
 * Checks the screens around the levels of ShamrockCake: rating, links, recipe pages and a button's
 * look. The shared helpers do the work except for the button, which is driven directly.
 */
#include "tests/games/ScreenChecks.h"

namespace {

const std::string game = "ShamrockCake";

TEST(ShamrockCakeScreens, TheRatingIsTheMeanOfStarsEarnedByTheSummedTime) {
  // Seconds add up from level to level: 21, 31, 31 and 41 earn 3, 4, 4 and 5 stars, a mean of 4
  // and rating 1. One second less makes the mean 3.75 and the rating 2.
  expectRatings(game, {{{{0, 21}, {0, 10}, {0, 0}, {0, 10}}, 1},  // 3, 4, 4 and 5 stars
                       {{{0, 21}, {0, 10}, {0, 0}, {0, 9}}, 2},   // 3, 4, 4, 4
                       {{{0, 11}, {0, 0}}, 2},                    // 2, 2, 2, 2
                       {{{0, 10}, {0, 1}, {0, 0}}, 3}});          // 1, 2, 2, 2
}

TEST(ShamrockCakeScreens, LinksOpenTheirPages) {
  expectLinks(game, {{"title", {{"instructionsBtn", "portal"}, {"googlePlayBtn", "storePageA"}}},
                     {"recipe", {{"vennix", "portal"}}},
                     {"instructions", {{"googlePlayBtn", "storePageA"}}},
                     {"map", {{"button_FB", "socialPage"}}},
                     {"final",
                      {{"btnGame1", "storePageB"},
                       {"btnGame2", "storePageA"},
                       {"googlePlayBtn", "storePageC"},
                       {"btnMoreGame", ""}}}});
}

TEST(ShamrockCakeScreens, RecipeLooksPressedUnderAPressThatBeganElsewhere) {
  Visit app(game);
  // The press starts on empty ground, so the release on the button changes its look but opens
  // nothing.
  app.press({5, 5});
  app.move(app.at("btnRecipe"));
  app.tick();
  EXPECT_EQ(app.frame("btnRecipe"), 2);
  app.release(app.at("btnRecipe"));
  EXPECT_EQ(app.fact("screen"), "title");
}

TEST(ShamrockCakeScreens, TheRecipeShowsAllItsPages) { expectRecipePages(game, "next", 7); }

}  // namespace
