/*
 * Checks the screens around the single run of StrawberryCake: rating, final score, recipe pages,
 * and how the title's sound toggle and a rewarded advert set the tune's volume.
 */
#include "tests/games/ScreenChecks.h"

namespace {

const std::string game = "StrawberryCake";

/// The run's result with this many seconds left.
kitchen::LevelResult finishedWith(int secondsLeft) { return {5500, secondsLeft, secondsLeft * 50}; }

TEST(StrawberryCakeScreens, TheRatingGoesBySecondsLeft) {
  // The cases sit on both sides of each limit: 31 seconds give 1, 30 down to 11 give 2, and 10 or
  // fewer give 3.
  expectRatings(game, {{{finishedWith(31)}, 1},
                       {{finishedWith(30)}, 2},
                       {{finishedWith(11)}, 2},
                       {{finishedWith(10)}, 3},
                       {{finishedWith(1)}, 3},
                       {{finishedWith(0)}, 3}});
}

TEST(StrawberryCakeScreens, ARunThatEndsAtNoughtScoresItsPointsAlone) {
  Visit app(game);
  // The result's third number is 50 for each second left, so at nought there is nothing to add to
  // 5500.
  skipTo(app, "final", {finishedWith(0)});
  app.tick(20);
  EXPECT_EQ(app.screen().get<stage::Text>("finalPopup.finalScore").text, "5500");
}

TEST(StrawberryCakeScreens, TheRecipeShowsAllItsPages) { expectRecipePages(game, "next", 4); }

TEST(StrawberryCakeScreens, TheTitlePlaysTheRunsTuneAndItsToggleSwitchesSoundOnAtAHundred) {
  Visit app(game);
  EXPECT_EQ(app.volume("strawberry", 2), 70) << "a new table plays at 70 until something sets it";
  EXPECT_EQ(app.audio.timesPlayed("welcome"), 0);
  app.click("soundBn");
  EXPECT_EQ(app.volume("strawberry", 2), 0);
  EXPECT_TRUE(app.host._musicOff);
  app.click("soundBn");
  EXPECT_EQ(app.volume("strawberry", 2), 100);
  EXPECT_FALSE(app.host._musicOff);

  app.click("BtnPlay");
  EXPECT_EQ(app.fact("screen"), "level");
  EXPECT_EQ(app.volume("strawberry", 2), 80) << "the run sets its own volume";
  EXPECT_EQ(app.audio.timesPlayed("strawberry"), 1) << "the tune goes on into the run";
}

TEST(StrawberryCakeScreens, ARewardedAdvertAtPlayStaysSilentUntilItsOutcome) {
  Visit app(game);
  app.host.rewardReady = true;
  app.click("BtnPlay");
  EXPECT_EQ(app.volume("strawberry", 2), 0);
  // A whole second goes by, and waiting alone must not bring the sound back.
  app.tick(30);
  EXPECT_EQ(app.volume("strawberry", 2), 0);
  // Stands in for the advert's outcome, which lets the run take its own volume of 80.
  app.game().setSound(1);
  EXPECT_EQ(app.volume("strawberry", 2), 80);
}

TEST(StrawberryCakeScreens, ARunStartedWithSoundOffIsSilent) {
  Visit app(game);
  // The run sets its own volume on starting, and that must not undo this.
  app.click("soundBn");
  app.click("BtnPlay");
  EXPECT_EQ(app.volume("strawberry", 2), 0);
}

}  // namespace
