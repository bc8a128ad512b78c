/*
 * Plays the levels of the Oreo cheesecake game to chosen frames in a simulated app and checks what
 * the player would see and hear there: points, the thing in the hand, glowing places, the hint
 * card, the mixer and the oven's display. A test goes to its stop with playTo, acts at the centre
 * of a hit area, then waits with awaitStop until the level offers a spot again. Points are mostly
 * compared with a reading taken before the action, so the score a stop begins with does not
 * matter.
 */
#include "tests/games/InLevel.h"

namespace {

using stage::Point;
using stage::Rect;

/// Clear of every hit area.
constexpr Point onTheWall{720, 120};

class OreoCheeseCake : public InLevel {
 protected:
  OreoCheeseCake() : InLevel("OreoCheeseCake") {}

  // The named area is looked up under the parent of the first hit area found, so it must be
  // reachable from there, and the level must hold at least one hit area.
  Rect area(std::string_view name) { return player::findFirst<stage::HitArea>(level())->parent()->get(name).box(); }
  size_t openSpots() { return level().offer().spots.size(); }
  int points() { return std::stoi(fact("points")); }
  // Returns without a tick if a spot is already on offer. After 200 ticks it gives up in silence,
  // so the checks that follow it have to notice a level that got stuck.
  void awaitStop() {
    for (int tick = 0; tick < 200 && openSpots() == 0; ++tick) app.tick();
  }
  // There is no press here: the thing is already in the hand, and the release alone sets it down.
  // The closing tick lets the level respond before a test reads its facts.
  void releaseAt(Point at) {
    app.move(at);
    app.release(at);
    app.tick();
  }
  // Places are numbered from 1 under their holder, "tray.phit1" to "tray.phit6" by default, so the
  // count must fit the holder: the tray of level 4 is asked for 4.
  int glowingCases(const std::string& holder = "tray", int count = 6) {
    int glowing = 0;
    for (int cup = 1; cup <= count; ++cup) {
      if (level().worktop().thing(holder + ".phit" + std::to_string(cup)).glow) ++glowing;
    }
    return glowing;
  }
  bool mixerHeard() { return app.audio.channel("mixer").has_value(); }
  /// Sets the six paper cases of level 1 into the tray in this order of its spots.
  void setTheCases(const std::vector<int>& order) {
    playTo(1, 52);
    int free = 6;
    for (const int spot : order) {
      SCOPED_TRACE(spot);
      // Read before the tap on the stack, so that the difference checked at the end of the pass
      // covers both the tap and the release.
      const int before = points();
      app.tap(area("hitBowl").centre());
      awaitStop();
      // A failed ASSERT leaves only this method; the test that called it still runs its own
      // checks.
      ASSERT_EQ(fact("carried"), "dPapercase");
      // The count drops after the comparison, so the first pass expects 6 glowing cases and the
      // sixth expects 1.
      EXPECT_EQ(glowingCases(), free--) << "every free place glows, and no filled one";
      releaseAt(onTheWall);
      EXPECT_EQ(fact("carried"), "dPapercase") << "a release away from every case keeps it in the hand";
      const std::string name = "hit" + std::to_string(spot);
      releaseAt(area(name).centre());
      EXPECT_EQ(points(), before + 200) << "the press on the stack and the case each earn 100";
      awaitStop();
    }
  }
};

// The parameter is the order in which the tray's spots are filled.
class SixCases : public OreoCheeseCake, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(SixCases, GoIntoTheTrayInAnyOrder) {
  setTheCases(GetParam());
  EXPECT_EQ(frame(), 64) << "with the sixth case the level goes on to the spoon";
  app.tick(20);
  for (int cup = 1; cup <= 6; ++cup) {
    EXPECT_TRUE(level().worktop().thing("tray.phit" + std::to_string(cup)).layer("front").visible) << cup;
  }
  EXPECT_EQ(fact("carried"), "");
}

// Each order names the spots 1 to 6 once, which the countdown of glowing cases in setTheCases
// relies on.
INSTANTIATE_TEST_SUITE_P(OreoCheeseCake, SixCases,
                         testing::Values(std::vector<int>{1, 2, 3, 4, 5, 6}, std::vector<int>{6, 3, 1, 5, 2, 4}));

TEST_F(OreoCheeseCake, AFilledCaseTakesNoSecondLoadAndTheSpoonStaysInHand) {
  playTo(1, 67);
  ASSERT_EQ(fact("carried"), "dSpoon");
  const int before = points();
  releaseAt(area("hit4").centre());
  EXPECT_EQ(points(), before + 100);
  awaitStop();
  EXPECT_EQ(frame(), 68);
  app.tap(area("hitBowl").centre());
  awaitStop();
  ASSERT_EQ(frame(), 70);
  // Of the six cases only the one at hit4 is filled, so five are left on offer.
  EXPECT_EQ(openSpots(), 5);
  releaseAt(area("hit4").centre());
  EXPECT_EQ(fact("carried"), "dSpoon") << "a release over the filled case changes nothing";
  EXPECT_EQ(frame(), 70);
  // The 200 are 100 for the spoonful into the case and 100 for the press on the bowl; the refused
  // release adds nothing.
  EXPECT_EQ(points(), before + 200);
}

TEST_F(OreoCheeseCake, ASpoonOfCreamThatMissesTheBowlScrapesAgainAndComesBackToTheHand) {
  // Reads the alpha anew on each call, so one name serves before, during and after the second
  // scraping.
  const auto creamOnTheHalf = [this] { return level().worktop().thing("plate.cream").alpha; };
  playTo(2, 12);
  ASSERT_EQ(fact("carried"), "dSpoon");
  EXPECT_EQ(creamOnTheHalf(), 0) << "the spoon took the cream off";
  const int before = points();
  releaseAt(onTheWall);
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(frame(), 11) << "the scraping plays again";
  // One tick of the replay has already passed inside releaseAt, so the check asks for nearly full
  // cream rather than exactly 1.
  EXPECT_GT(creamOnTheHalf(), 0.9F) << "of the cream as it lay";
  awaitStop();
  EXPECT_EQ(frame(), 12);
  EXPECT_EQ(fact("carried"), "dSpoon");
  EXPECT_EQ(creamOnTheHalf(), 0);
  EXPECT_EQ(points(), before) << "a miss earns nothing";
  releaseAt(area("hitBowl").centre());
  EXPECT_EQ(points(), before + 100);
}

TEST_F(OreoCheeseCake, APandaCakeIsChosenForNothingAndSetOnAnyFreePlace) {
  playTo(3, 81);
  const int before = points();
  // A press without its release: the button stays down until the release over the wall.
  app.press(area("t3").centre());
  app.tick();
  EXPECT_EQ(fact("carried"), "panda");
  EXPECT_EQ(points(), before) << "choosing earns nothing";
  releaseAt(onTheWall);
  EXPECT_EQ(fact("carried"), "panda") << "a miss keeps the cake in the hand";
  awaitStop();
  // The button came up over the wall already, so this second release comes without a new press and
  // still sets the cake down.
  releaseAt(area("hit5").centre());
  EXPECT_EQ(points(), before + 100);
  awaitStop();
  EXPECT_EQ(frame(), 83);
  EXPECT_EQ(openSpots(), 5) << "the chosen cake is no longer on offer";
}

TEST_F(OreoCheeseCake, EachCountShowsItsFirstFigureTwiceAndRunsItsTicks) {
  const struct {
    int level, frame, milliseconds;
    const char* first;
  } counts[]{{1, 114, 1620, "5"}, {2, 409, 4320, "15"}, {3, 58, 2200, "10"}};
  for (const auto& count : counts) {
    SCOPED_TRACE(count.frame);
    playTo(count.level, count.frame);
    EXPECT_EQ(fact("count"), count.first);
    const int ticks = ticksOn(count.frame);
    // Milliseconds become ticks at 30 a second: 1620 ms is 48.6 ticks, so 48, 49 or 50 pass; 4320
    // ms is 129.6 and 2200 ms is 66.
    EXPECT_NEAR(ticks, count.milliseconds * 30 / 1000.0, 1.5);
  }
}

TEST_F(OreoCheeseCake, TheBlendersWhirrStopsAtTheOffPressAndWhenTheLevelIsLeft) {
  playTo(1, 12);
  app.tap(area("hitBowl").centre());
  app.tick(3);
  EXPECT_TRUE(app.audio.channel("mixer"));
  awaitStop();
  ASSERT_EQ(frame(), 14);
  EXPECT_TRUE(app.audio.channel("mixer")) << "it runs until switched off";
  // Leaves the level while the mixer is still running, with no press to switch it off first.
  app.key(stage::Key::back);
  app.tick(200);
  EXPECT_EQ(fact("game"), "");
  EXPECT_FALSE(app.audio.channel("mixer"));
  EXPECT_EQ(fact("pointer"), "shown");
}

// The mixer is heard from the blender's run, which has a card of its own and arms nothing until it ends.
TEST_F(OreoCheeseCake, TheBlenderRunsAfterItsOnPressWithItsOwnCard) {
  playTo(1, 12);
  EXPECT_FALSE(mixerHeard()) << "not before On is pressed";
  EXPECT_EQ(fact("hint"), "4");
  app.tap(area("hitBowl").centre());
  app.tick();
  EXPECT_TRUE(mixerHeard());
  EXPECT_EQ(fact("hint"), "5");
  // The run plays the blender's frames 3 to 40.
  const int ticks = ticksOn(13) + 1;
  // The one added to the count is the tick made right after the tap. From frame 3 to frame 40
  // there are 37 steps.
  EXPECT_NEAR(ticks, 37, 2);
  awaitStop();
  EXPECT_EQ(frame(), 14);
  EXPECT_EQ(fact("hint"), "6");
  EXPECT_TRUE(mixerHeard()) << "it runs until switched off";
  // The only action at this stop is the first spot on offer, and pressing it silences the mixer.
  app.tap(level().offer().spots.front().area.centre());
  app.tick(2);
  EXPECT_EQ(frame(), 15);
  EXPECT_FALSE(mixerHeard());
}

// After the pause, the bowl of cookies and then the small bowl play while the level stands, and the press that
// crushes the halves lights them, not their bowl.
TEST_F(OreoCheeseCake, TheCookiesAreCrushedOnlyOnceTheBowlsHavePlayed) {
  playTo(2, 24);
  EXPECT_EQ(openSpots(), 0);
  // These counts follow the level through frames 24, 25 and 26 in turn, so their order matters.
  // The expected lengths are the steps between the named frames: 24 - 3 = 21 and 14 - 2 = 12.
  EXPECT_NEAR(ticksOn(24), 21, 2) << "the cookie bowl's frames 3 to 24";
  EXPECT_LE(ticksOn(25), 1) << "frame 25 plays on";
  EXPECT_NEAR(ticksOn(26), 12, 2) << "the small bowl's frames 2 to 14";
  awaitStop();
  EXPECT_EQ(frame(), 27);
  EXPECT_EQ(fact("hint"), "7");
  EXPECT_FALSE(level().worktop().thing("crunch").glow) << "the bowl itself does not glow";
  EXPECT_THAT(fact("glow"), testing::StartsWith("crunch.")) << "what lies in it does";
  app.tap(area("hitBowl").centre());
  app.tick();
  // One tick was spent after the tap, hence the added one; 52 - 16 gives the 36 steps.
  EXPECT_NEAR(ticksOn(27) + 1, 36, 2) << "the crushing, the small bowl's frames 16 to 52";
}

// One row of the table below: the stop to play to, the holder whose first place gets filled, and
// what is seen while that place plays.
struct Fill {
  int level, frame;
  const char* holder;
  int places;
  /// The frames of the place's own animation, which the level waits for before it arms the next stop.
  int ticks;
  /// How many places glow while it plays: the free ones, or none.
  int glowingWhileItPlays;
};

class OnePlaceFilled : public OreoCheeseCake, public testing::WithParamInterface<Fill> {};

TEST_P(OnePlaceFilled, ArmsNothingUntilItsAnimationEnds) {
  const Fill& fill = GetParam();
  playTo(fill.level, fill.frame);
  const int before = points();
  releaseAt(area("hit1").centre());
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(glowingCases(fill.holder, fill.places), fill.glowingWhileItPlays);
  EXPECT_EQ(openSpots(), 0) << "nothing is armed while it plays";
  // releaseAt has used up one tick of the animation, so it is added back. For a row of 13 ticks, a
  // count from 10 to 14 passes.
  EXPECT_NEAR(ticksOn(fill.frame) + 1, fill.ticks, 2);
  EXPECT_EQ(frame(), fill.frame + 1);
}

INSTANTIATE_TEST_SUITE_P(OreoCheeseCake, OnePlaceFilled,
                         testing::Values(Fill{1, 67, "tray", 6, 13, 5}, Fill{1, 89, "tray", 6, 11, 5},
                                         Fill{2, 374, "tray", 6, 20, 0}, Fill{3, 9, "pan", 6, 30, 0},
                                         Fill{3, 22, "pan", 6, 35, 0}, Fill{4, 15, "tray", 4, 21, 3}));

// Between two spoonfuls the free cases glow on, while the spoon goes back to the mix for more.
TEST_F(OreoCheeseCake, TheFreeCasesGlowOnWhileTheSpoonFetchesMore) {
  playTo(1, 67);
  releaseAt(area("hit2").centre());
  awaitStop();
  ASSERT_EQ(frame(), 68);
  EXPECT_EQ(glowingCases(), 5);
  EXPECT_FALSE(level().worktop().thing("tray.phit2").glow);
  app.tap(area("hitBowl").centre());
  // Five ticks into the fetching, so the glow is checked on the way and not just at the next stop.
  app.tick(5);
  EXPECT_EQ(glowingCases(), 5);
  awaitStop();
  ASSERT_EQ(frame(), 70);
  EXPECT_EQ(glowingCases(), 5);
  EXPECT_EQ(openSpots(), 5);
}

TEST_F(OreoCheeseCake, ThePandaCakesGoIntoTheOvenAsAPanAndTheCrustsAsATray) {
  // The first entry spells out the tuple type, which lets the others be plain braces.
  for (const auto& [levelNumber, at, copy] : {std::tuple{1, 102, "dTray"}, {2, 398, "dTray"}, {3, 47, "dPan"}}) {
    playTo(levelNumber, at);
    EXPECT_EQ(fact("carried"), copy) << "level " << levelNumber;
  }
}

TEST_F(OreoCheeseCake, TheOvenKeepsItsSettingOnItsDisplayAfterSwitchingOff) {
  const struct {
    int level, frame;
    // The text expected on the display at that frame. In level 1 it reads "3" at frame 111, then
    // "350" at 113 and still at 121.
    const char* text;
  } stops[]{{1, 111, "3"}, {1, 113, "350"}, {1, 121, "350"}, {2, 408, "325"}, {2, 416, "325"}, {3, 65, "350"}};
  for (const auto& stop : stops) {
    playTo(stop.level, stop.frame);
    EXPECT_EQ(display(), stop.text) << "level " << stop.level << ", frame " << stop.frame;
  }
}

}  // namespace
