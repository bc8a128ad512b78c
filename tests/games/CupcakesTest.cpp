/*
 * Drives the Cupcakes game as a player would and checks what it shows and plays. The screen tests
 * make a Visit and jump between screens with skipTo, handing over made-up level results where
 * needed. The level tests share a fixture: playTo brings a level to a numbered frame, on gives the
 * point of a named thing, and the test presses there and reads back frames and facts. Input alone
 * does not step a level, so a tick comes before a check for a new frame.
 */
#include "kitchen/props/Oven.h"
#include "stage/Text.h"
#include "tests/games/InLevel.h"
#include "tests/games/ScreenChecks.h"

namespace {

using stage::Point;

const std::string game = "Cupcakes";

// Makes one result per entry, with ten points for each second left: 20 seconds give 1500 + 200,
// and four such results the total of 6800 checked further down.
std::vector<kitchen::LevelResult> leftOver(const std::vector<int>& seconds) {
  std::vector<kitchen::LevelResult> results;
  results.reserve(seconds.size());
  for (const int left : seconds) results.push_back({1500, left, left * 10});
  return results;
}

// The rows sit on both sides of each limit. Sums of 52 and 20, with quarters of 13 and 5, are the
// lowest that earn ratings 1 and 2, while 51 and 19 fall to the next. Each limit is also reached
// by an even spread, as the rating goes by the sum.
TEST(CupcakesScreens, TheRatingIsAQuarterOfTheSecondsLeftOverTheRun) {
  for (const auto& [seconds, rating] : std::vector<std::pair<std::vector<int>, int>>{{{52, 0, 0, 0}, 1},
                                                                                     {{13, 13, 13, 13}, 1},
                                                                                     {{51, 0, 0, 0}, 2},
                                                                                     {{5, 5, 5, 5}, 2},
                                                                                     {{19, 0, 0, 0}, 3},
                                                                                     {{0, 0, 0, 0}, 3}}) {
    Visit app(game);
    skipTo(app, "final", leftOver(seconds));
    // The result is filled in on the animation's frame 46.
    app.tick(60);
    EXPECT_EQ(app.frame("finalPopup.rating"), rating) << "with a total of " << app.fact("total");
  }
}

TEST(CupcakesScreens, OneTunePlaysFromTheTitleToTheFinalScreenWithoutStartingAgain) {
  Visit app(game);
  EXPECT_EQ(app.audio.timesPlayed("cupcakes"), 1);
  skipTo(app, "recipe");
  skipTo(app, "title");
  skipTo(app, "score", leftOver({20}));
  skipTo(app, "final", leftOver({20, 20, 20, 20}));
  app.tick(60);
  EXPECT_EQ(app.audio.timesPlayed("cupcakes"), 1);
  EXPECT_TRUE(app.audio.channel("cupcakes"));
  EXPECT_EQ(app.fact("total"), "6800");
}

// The button's mute and setSound are separate: setSound(1) cannot lift a mute made with the
// button. Once a second click has lifted it at 70, setSound(0) followed by setSound(1) brings the
// tune back at 80 instead.
TEST(CupcakesScreens, TheToggleBringsTheSoundBackAtSeventyAndAnAdvertsEndAtEighty) {
  Visit app(game);
  app.click("soundBn");
  EXPECT_EQ(app.volume("cupcakes", 2), 0);
  EXPECT_TRUE(app.host._musicOff);
  app.game().setSound(1);
  EXPECT_EQ(app.volume("cupcakes", 2), 0) << "an advert's end leaves a muted game muted";
  app.click("soundBn");
  EXPECT_EQ(app.volume("cupcakes", 2), 70);
  EXPECT_FALSE(app.host._musicOff);
  app.game().setSound(0);
  app.game().setSound(1);
  EXPECT_EQ(app.volume("cupcakes", 2), 80);
}

TEST(CupcakesScreens, TheRecipeShowsAllFivePages) { expectRecipePages(game, "next", 5); }

class CupcakesLevels : public InLevel {
 protected:
  CupcakesLevels() : InLevel(game) {}

  std::string ovenDisplay() { return dynamic_cast<kitchen::Oven&>(thing("ovenDoor")).display(); }
  // Passes no tick, so a caller can check what the tap itself changed before the level moves on.
  void tap(Point at) {
    app.press(at);
    app.release(at);
  }
};

TEST_F(CupcakesLevels, EachWaitInALabelCountsTheTickThatReachesItAsItsFirst) {
  for (const auto& [levelNumber, stop, ticks] : std::vector<std::tuple<int, int, int>>{{1, 597, 70}, {3, 277, 90}}) {
    playTo(levelNumber, stop);
    const std::string clock = fact("clock");
    EXPECT_EQ(ticksOn(stop), ticks) << "in level " << levelNumber;
    EXPECT_EQ(frame(), stop + 1);
    EXPECT_NE(fact("clock"), clock) << "the clock runs on meanwhile";
  }
}

TEST_F(CupcakesLevels, TheBowlIsNamedByItsFrostingWhileTheSpatulaIsCarriedToIt) {
  playTo(1, 539);
  const Point bowl = on("bowl");
  app.move(bowl);
  EXPECT_EQ(fact("tooltip"), "") << "the bowl waits for no spatula yet";
  tap(on("spatula"));
  app.tick();
  ASSERT_EQ(frame(), 540);
  app.move(bowl);
  EXPECT_EQ(fact("tooltip"), "Frosting");
}

TEST_F(CupcakesLevels, TheOvenIsKeyedTwoThenFiveAndCountsDownForTwoHundredAndSeventyTicks) {
  playTo(3, 260);
  const Point two = on("ovenButton.two");
  const Point five = on("ovenButton.five");
  ASSERT_NE(display(), "2");
  const std::string before = display();
  // Five is among the wrong keys although it is the second digit: until the two is in, it must
  // leave the panel as it was.
  for (const char* wrong : {"ovenButton.five", "ovenButton.three", "ovenButton.zero", "ovenButton.onBtn"}) {
    tap(on(wrong));
    EXPECT_EQ(display(), before) << wrong << " keys nothing";
  }
  tap(two);
  tap(two);
  EXPECT_EQ(display(), "2");
  tap(five);
  EXPECT_EQ(display(), "25");
  EXPECT_EQ(frame(), 260) << "the level moves on with the next tick";
  app.tick();
  EXPECT_EQ(frame(), 261);

  // The off switch does nothing before the countdown has run out.
  const Point off = on("ovenButton.offBtn");
  tap(off);
  tap(on("ovenButton.onBtn"));
  app.tick();
  ASSERT_EQ(frame(), 262);
  tap(off);
  // The tick that reached the countdown is the first that it counts.
  for (const auto& [ticks, figures] : std::vector<std::pair<int, std::string>>{{18, "25"}, {1, "24"}, {240, "00"}}) {
    // The tick that reached frame 262 and these 18 make 19, still showing 25; the twentieth shows
    // 24. Another 240 ticks take off 24 at ten ticks a figure. That is 259 in the loop, which
    // leaves 11 for ticksOn to report below.
    app.tick(ticks);
    EXPECT_EQ(ovenDisplay(), figures) << "the keyed figure holds for two steps";
    EXPECT_EQ(display(), figures) << "the panel shows it in the same frame";
  }
  EXPECT_EQ(frame(), 262);
  EXPECT_EQ(ticksOn(262) + 259, 270) << "270 ticks from reaching the countdown to frame 263";
}

TEST_F(CupcakesLevels, AfterTheOvenIsOffItsSwitchNoLongerSkipsTakingTheTinOut) {
  playTo(3, 263);
  const Point off = on("ovenButton.offBtn");
  playTo(3, 274);
  tap(off);
  app.tick(10);
  EXPECT_EQ(frame(), 274) << "the door still waits to be opened";
  tap(on("ovenDoor"));
  app.tick();
  EXPECT_EQ(frame(), 275);
}

TEST_F(CupcakesLevels, TheCarriedTinNamesNothing) {
  for (const int take : {248, 275}) {
    playTo(3, take);
    const Point tin = on("tin");
    app.move(tin);
    EXPECT_NE(fact("tooltip"), "") << "the tin is named while it waits to be taken";
    tap(tin);
    app.tick();
    EXPECT_EQ(frame(), take + 1);
    // Tries the spot that the tin came from, the oven door and a point just beside the first,
    // since neither the tin nor what lies under it may give a name during the carry.
    for (const Point over : {tin, on("ovenDoor"), tin + Point{10, 4}}) {
      app.move(over);
      EXPECT_EQ(fact("tooltip"), "") << "at frame " << take + 1;
    }
  }
}

TEST_F(CupcakesLevels, TheCardShowsTheFirstStepFromTheFirstFrameAndTheOvenKeysFromTheTickAfterTheDoorShuts) {
  for (const int levelNumber : {1, 2, 3, 4}) {
    playTo(levelNumber, 2);
    EXPECT_EQ(fact("hint"), "1") << "in level " << levelNumber;
    if (levelNumber != 3) continue;
    playTo(3, 250);
    // Taps whatever the stop offers first. No tick has passed when the hint is next read, so card
    // 15 still stands; the tick that brings frame 251 changes it to 16.
    tap(level().offer().spots.front().area.centre());
    EXPECT_EQ(fact("hint"), "15");
    app.tick();
    EXPECT_EQ(frame(), 251);
    EXPECT_EQ(fact("hint"), "16") << "while the panel comes into view";
  }
}

TEST_F(CupcakesLevels, TheDecoratingClockStartsAtOneMinuteTen) {
  playTo(4, 2);
  EXPECT_EQ(fact("clock"), "01:10");
}

}  // namespace
