#include "tests/games/ScreenChecks.h"

namespace {

const std::string game = "ZadezudIzoDireRire";

// The shop's result, 0 points and no seconds, is one star whichever way it is graded; the levels' stars come from
// the seconds saved so far.
TEST(CakePopsScreens, TheRatingIsTheMeanOfTheFourStarsWithTheFractionDropped) {
  expectRatings(game, {{{{}, {0, 61}, {}, {}}, 1},       // 1, 5, 5, 5: 16 stars
                       {{{}, {0, 51}, {0, 10}, {}}, 2},  // 1, 4, 5, 5: 15
                       {{{}, {0, 31}, {}, {0, 10}}, 2},  // 1, 2, 2, 3: 8
                       {{{}, {0, 31}, {}, {}}, 3}});     // 1, 2, 2, 2: 7
}

TEST(CakePopsScreens, LinksOpenTheirPages) {
  expectLinks(game,
              {{"title",
                {{"vennix", "portal"},
                 {"instructionsBtn", "portal"},
                 {"button_FB", "socialPage"},
                 {"googlePlayBtn", "storePageA"}}},
               {"instructions", {{"button_FB", "socialPage"}, {"vennix", "portal"}, {"googlePlayBtn", "storePageA"}}},
               {"recipe", {{"vennix", "portal"}, {"button_FB", "socialPage"}}},
               {"final",
                {{"button_FB", "socialPage"},
                 {"vennix", "portal"},
                 {"btnGame1", "storePageB"},
                 {"btnGame2", "storePageD"},
                 {"googlePlayBtn", "storePageC"}}}});
}

TEST(CakePopsScreens, TheRecipeShowsAllItsPages) { expectRecipePages(game, "next", 4); }

// The game takes the host's sound-off flag, but not its word that the app is in the background.
TEST(CakePopsScreens, TheTitleMutesForTheSoundOffFlagAlone) {
  for (const bool active : {true, false}) {
    Visit app;
    app.enter(app.load(game), {.musicOff = false, .active = active});
    app.tick();
    EXPECT_GT(app.volume("welcome"), 0) << "with the app active: " << active;
  }
  Visit muted;
  muted.enter(muted.load(game), {.musicOff = true, .active = true});
  muted.tick();
  EXPECT_EQ(muted.volume("welcome"), 0);
}

}  // namespace
