/*
 * Checks the screens around the levels: the rating, the links, a press let go off its button and
 * the recipe pages.
 */
#include "tests/games/ScreenChecks.h"

namespace {

const std::string game = "ChocolatePeanutButterCake";

TEST(ChocolatePeanutButterCakeScreens, TheRatingIsTheTruncatedMeanOfStarsFromTheRunningSum) {
  // The second numbers add up along a row, and sums of 10, 11, 21, 31 and 41 give 1 to 5 stars.
  // The last row runs 10, 11, 11, 11: its mean of 1.75 is cut to 1, hence rating 3, where 2 stars
  // give rating 2.
  expectRatings(game, {{{{0, 41}, {0, 0}, {0, 0}, {0, 0}}, 1},    // 5 stars each
                       {{{0, 21}, {0, 10}, {0, 0}, {0, 0}}, 2},   // 3, 4, 4 and 4: 3.75
                       {{{0, 11}, {0, 0}, {0, 0}, {0, 0}}, 2},    // 2 each
                       {{{0, 10}, {0, 1}, {0, 0}, {0, 0}}, 3}});  // 1, 2, 2, 2
}

TEST(ChocolatePeanutButterCakeScreens, LinksOpenTheirPages) {
  expectLinks(game, {{"recipe", {{"vennix", "portal"}, {"button_FB", "socialPage"}}},
                     {"instructions", {{"googlePlayBtn", "developerPage"}}}});
}

TEST(ChocolatePeanutButterCakeScreens, APressLetGoElsewhereKeepsItsLookAndStartsNothing) {
  Visit app(game);
  app.press(app.at("btnPlay"));
  app.move({5, 5});
  app.release({5, 5});
  app.tick(3);
  EXPECT_EQ(app.frame("btnPlay"), 2);
  EXPECT_EQ(app.fact("screen"), "title");
  app.click("btnPlay");
  app.tick(3);
  EXPECT_EQ(app.fact("screen"), "instructions");
}

TEST(ChocolatePeanutButterCakeScreens, TheRecipeShowsAllItsPages) { expectRecipePages(game, "next", 7); }

}  // namespace
