/*
 * Jumps straight to the screens of one game with made-up level results, then checks the rating,
 * the score texts, the final total, the tunes and the recipe pages. The results come from one
 * helper, so a test states just the seconds left on each level's clock.
 */
#include "stage/Text.h"
#include "tests/games/ScreenChecks.h"

namespace {

const std::string game = "BananaCake";

std::vector<kitchen::LevelResult> leftOver(const std::vector<int>& seconds) {
  std::vector<kitchen::LevelResult> results;
  results.reserve(seconds.size());
  // Each level is worth 1500 plus ten points a second left: 37 seconds give a bonus of 370.
  for (const int left : seconds) results.push_back({1500, left, left * 10});
  return results;
}

TEST(BananaCakeScreens, TheRatingIsAQuarterOfTheSecondsLeftOverTheRun) {
  // The seconds are summed before they are judged: 84 over four levels is 21 a level and rates 1,
  // 83 already rates 2, 40 is the last 2 and 39 the first 3.
  expectRatings(game, {{leftOver({84, 0, 0, 0}), 1},
                       {leftOver({40, 30, 10, 4}), 1},
                       {leftOver({83, 0, 0, 0}), 2},
                       {leftOver({10, 10, 10, 10}), 2},
                       {leftOver({39, 0, 0, 0}), 3},
                       {leftOver({0, 0, 0, 0}), 3}});
}

TEST(BananaCakeScreens, TheScorePanelSumsTheLevelJustPlayed) {
  for (const auto& [left, bonus, total] : {std::tuple{37, "370", "1870"}, {0, "0", "1500"}}) {
    Visit app(game);
    skipTo(app, "score", leftOver({left}));
    EXPECT_EQ(app.screen().get<stage::Text>("score").text, "1500");
    EXPECT_EQ(app.screen().get<stage::Text>("bonus").text, bonus);
    EXPECT_EQ(app.screen().get<stage::Text>("total").text, total);
  }
}

TEST(BananaCakeScreens, ARunWhoseClocksAllRanOutScoresSixThousand) {
  Visit app(game);
  skipTo(app, "final", leftOver({0, 0, 0, 0}));
  app.tick(30);
  // Four levels at 1500 with no bonus make 6000.
  EXPECT_EQ(app.fact("total"), "6000");
}

TEST(BananaCakeScreens, OneTuneRunsFromTheTitleThroughTheLevelsAndTheWinTunePlaysOnce) {
  Visit app(game);
  EXPECT_EQ(app.audio.timesPlayed("banana"), 1);
  skipTo(app, "recipe");
  skipTo(app, "title");
  skipTo(app, "score", leftOver({20}));
  // Still one start after three screen changes, so no screen restarts the tune.
  EXPECT_EQ(app.audio.timesPlayed("banana"), 1);
  EXPECT_TRUE(app.audio.channel("banana"));
  skipTo(app, "final", leftOver({20, 20, 20}));
  EXPECT_FALSE(app.audio.channel("banana"));
  EXPECT_EQ(app.audio.timesPlayed("winOnce"), 1);
  EXPECT_FALSE(app.audio.channel("winOnce")->looping);
}

TEST(BananaCakeScreens, TheRecipeShowsAllSixPages) { expectRecipePages(game, "BtnNext", 6); }

}  // namespace
