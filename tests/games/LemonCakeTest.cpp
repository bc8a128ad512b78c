/*
 * Plays the lemon cake run in the whole app and checks, frame by frame, which thing is armed, what
 * is in the hand, and what the pointer, labels, tooltip, oven and clock show. Tests on the fixture
 * first play to a stop, a frame where the level offers a gesture, then tap and tick before they
 * read the app's facts or the frame. Some facts are read straight after a tap, to show that it
 * acts without waiting for a tick. The last tests use no fixture: they open single screens through
 * a visit, with made-up results where a score is needed.
 */
#include <map>
#include <numeric>

#include "stage/Text.h"
#include "tests/games/InLevel.h"
#include "tests/games/ScreenChecks.h"

namespace {

using stage::Point;

const std::string game = "LemonCake";

/// On the wall, far from everything on the worktop.
constexpr Point nowhere{560, 200};

class LemonRun : public InLevel {
 protected:
  // The base takes the name by value and moves from that copy, so the shared constant stays whole
  // for the next test.
  LemonRun() : InLevel(game) {}

  // Hides the base's two-argument form: the whole run is level 1, so tests here name the frame
  // alone.
  void playTo(int frame) { player.playTo(1, frame); }
  /// Ticks until a row is armed, at most `limit` ticks.
  void untilArmed(int limit = 400) {
    // Returns at once if something is already armed. Reaching the limit is not a failure here, so
    // callers check the frame afterwards.
    for (int ticks = 0; level().offer().gesture == kitchen::Offer::Gesture::none && ticks < limit; ++ticks) {
      app.tick();
    }
  }
  // Does not ask whether the thing is armed, so it also serves for taps that must do nothing.
  void tapOn(const std::string& path) { app.tap(on(path)); }
  // Call it only at an armed stop, since the front of an empty list is undefined. Where several
  // spots are armed it takes the first.
  Point onArmed() { return level().offer().spots.front().area.centre(); }
  /// Back to the book, and what the game leaves behind.
  void leave() {
    app.key(stage::Key::back);
    app.tick(200);
    EXPECT_EQ(fact("game"), "");
    EXPECT_EQ(fact("pointer"), "shown");
    EXPECT_EQ(app.stage().pointer().carried(), nullptr);
  }
};

TEST_F(LemonRun, ItsFortyTwoHintsComeInOrder) {
  std::vector<int> shown;
  // There is no level until the player has opened it, so the empty list keeps the loop going until
  // the first hint; after that the level's disappearance ends it.
  while (player::findFirst<kitchen::Level>(app.root()) || shown.empty()) {
    player.step();
    const std::string hint = fact("hint");
    // Only a change from the last hint is recorded: 1, 1, 2 gives 1, 2. A hint that came back
    // later would be listed again and fail the comparison.
    if (!hint.empty() && hint != "0" && (shown.empty() || shown.back() != std::stoi(hint))) {
      shown.push_back(std::stoi(hint));
    }
  }
  std::vector<int> expected(42);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(shown, expected);
}

TEST_F(LemonRun, NothingIsArmedBeforeTheFirstStop) {
  playTo(2);
  for (int ticks = 0; frame() < 32 && ticks < 100; ++ticks) {
    EXPECT_EQ(level().offer().gesture, kitchen::Offer::Gesture::none) << "on frame " << frame();
    EXPECT_EQ(fact("hint"), "1") << "the card shows from the run's first frames, on frame " << frame();
    tapOn("flour");
    tapOn("bowl");
    app.tick();
  }
  // Extra ticks after the last early taps, so that a tap held over until the flour is armed would
  // show up as something carried.
  app.tick(4);
  EXPECT_EQ(frame(), 32);
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(fact("hint"), "1");
}

TEST_F(LemonRun, ADropCountsWithTheCarriedCopyOverTheBowlAndThePointerOnTheCopy) {
  playTo(32);
  tapOn("flour");
  app.tick();
  ASSERT_EQ(fact("carried"), "Dflour");
  // Reads the carried copy afresh on each call, so it may be called only while something is in the
  // hand.
  const auto copyHoldsThePointer = [this](Point at) { return app.stage().pointer().carried()->box().contains(at); };
  app.move(nowhere);
  app.tick();
  app.tap(nowhere);
  app.tick(3);
  EXPECT_EQ(frame(), 33) << "far from the bowl the flour stays in the hand";
  EXPECT_TRUE(copyHoldsThePointer(nowhere));

  // At the bowl's rim the sack reaches over the bowl, under the pointer.
  const stage::Rect bowl = thing("bowl").toStage()(thing("bowl").touchBox());
  const Point rim{bowl.x + 10, bowl.y + bowl.height / 2};
  app.move(rim);
  app.tick();
  EXPECT_TRUE(copyHoldsThePointer(rim));
  app.tap(rim);
  app.tick(3);
  EXPECT_GT(frame(), 33);
  EXPECT_EQ(fact("carried"), "");
}

TEST_F(LemonRun, TheSpoonIsTakenPressedLoadedAgainAndPressedWithNoDrop) {
  playTo(75);
  app.tick();
  EXPECT_EQ(fact("pointer"), "shown") << "the pointer hides at the take, not before it";
  tapOn("spoon");
  app.tick();
  ASSERT_EQ(fact("carried"), "Dspoon");
  EXPECT_EQ(fact("pointer"), "hidden");
  untilArmed();
  EXPECT_EQ(frame(), 76);
  // Only the baking powder is pressed now; the bowl does not take the empty spoon.
  tapOn("bowl");
  app.tick(3);
  EXPECT_EQ(frame(), 76);
  tapOn("bPowder");
  app.tick();
  EXPECT_EQ(fact("carried"), "") << "the spoon is let go to scoop";
  untilArmed();
  EXPECT_EQ(frame(), 91);
  EXPECT_EQ(fact("carried"), "Dspoon") << "and comes into the hand again, loaded";
  EXPECT_EQ(fact("pointer"), "hidden");
  tapOn("bowl");
  app.tick();
  EXPECT_EQ(fact("carried"), "");
  // Nothing is carried during this stretch, yet the pointer stays hidden: an empty hand alone does
  // not bring it back. The tick limit keeps a run that stands still from looping forever.
  for (int ticks = 0; frame() < 110 && ticks < 200; ++ticks) {
    EXPECT_EQ(fact("pointer"), "hidden") << "on frame " << frame();
    app.tick();
  }
  EXPECT_EQ(frame(), 110);
  EXPECT_EQ(fact("pointer"), "shown");
}

TEST_F(LemonRun, TheKnifeIsTakenPressedLoadedAgainAndPressedWithNoDrop) {
  playTo(1137);
  app.tick();
  EXPECT_EQ(fact("pointer"), "shown") << "the pointer hides at the take, not before it";
  tapOn("knife");
  untilArmed();
  EXPECT_EQ(frame(), 1138);
  tapOn("curd");
  app.tick();
  EXPECT_EQ(fact("carried"), "");
  untilArmed();
  EXPECT_EQ(frame(), 1147);
  EXPECT_EQ(fact("carried"), "Dknife");
  tapOn("stand");
  for (int ticks = 0; frame() < 1173 && ticks < 200; ++ticks) {
    EXPECT_EQ(fact("pointer"), "hidden") << "on frame " << frame();
    app.tick();
  }
  EXPECT_EQ(fact("pointer"), "shown");
}

TEST_F(LemonRun, EachLabelEndsAfterItsTakeAndTheCakeHoldsItsFromTheOvenDoorToItsTake) {
  // Labels are compared exactly as the level spells them, "bakng" included.
  const std::vector<std::pair<int, std::string>> readings{
      {32, "flour"},   {75, "bakng"}, {158, "zest"},   {226, ""},       {718, "batter"},
      {751, ""},       {792, ""},     {799, "fr_on"},  {805, ""},       {842, "fr_off"},
      {848, "cake"},   {849, "cake"}, {851, "wait1"},  {910, "lemon1"}, {944, ""},
      {1329, "slice"}, {1330, ""},    {1331, "slice"}, {1332, ""}};
  // The level only has to exist: labels are asked for by frame number, without playing to those
  // frames.
  playTo(2);
  for (const auto& [stop, label] : readings) EXPECT_EQ(level().labelAt(stop), label) << "on frame " << stop;
}

TEST_F(LemonRun, TheTooltipNamesTheItemUnderItsLabelTheOvenDoorNamesTheCakeAndACarriedSliceHidesIt) {
  playTo(32);
  app.move(on("flour"));
  EXPECT_EQ(fact("tooltip"), "Flour");
  app.move(nowhere);
  EXPECT_EQ(fact("tooltip"), "") << "off every item it goes";
  app.move(on("flour"));
  tapOn("flour");
  EXPECT_EQ(fact("tooltip"), "") << "a take hides it";

  // The oven door names the cake behind it, and pressing it hides the name.
  playTo(848);
  app.move(onArmed());
  EXPECT_EQ(fact("tooltip"), "Cake");
  app.tap(onArmed());
  EXPECT_EQ(fact("tooltip"), "");

  // A slice in the hand covers what is under it: over the cake no name shows.
  playTo(1329);
  app.move(on("lemons.lemon1"));
  tapOn("lemons.lemon1");
  app.tick();
  ASSERT_EQ(fact("carried"), "Dlemon1");
  // With the slice taken, the armed spot is the place to drop it, no longer the slice itself.
  app.move(onArmed());
  EXPECT_EQ(fact("tooltip"), "");
}

TEST_F(LemonRun, EveryStopTakesAPressOnTheTickItIsReachedAndEachStretchBetweenStopsKeepsItsFrames) {
  // The bake stands 178 ticks on one frame and the cooling 90, where every other frame lasts one tick.
  const std::map<int, int> waits{{799, 177}, {850, 89}};
  playTo(32);
  int ticks = 0;
  int lastStop = 0;
  while (frame() < 1332) {
    if (level().offer().gesture == kitchen::Offer::Gesture::none) {
      app.tick();
      ++ticks;
      continue;
    }
    const int stop = frame();
    // Zero means no stop has been pressed yet. Stops one frame apart, such as 32 and 33, have no
    // stretch between them to measure.
    if (lastStop != 0 && stop - lastStop > 1) {
      // From 76 to 91 this expects 15 ticks; from 799 to 842 it expects 43 + 177 = 220.
      EXPECT_EQ(ticks, stop - lastStop + (waits.contains(lastStop) ? waits.at(lastStop) : 0))
          << "from frame " << lastStop << " to " << stop;
      EXPECT_TRUE(level().motions().idle()) << "what frame " << lastStop << " set going is still under way on " << stop;
    }
    const Point at = onArmed();
    app.move(at);
    app.tap(at);
    // The press must count before any tick. It has to be an assertion that ends the test, because
    // the loop ticks only while nothing is armed and would otherwise repeat an untaken press
    // forever.
    ASSERT_TRUE(frame() != stop || level().offer().gesture == kitchen::Offer::Gesture::none)
        << "the press on frame " << stop << " was not taken";
    lastStop = stop;
    ticks = 0;
  }
}

TEST_F(LemonRun, TheOvenLightGoesOnAndOffWithThePressOfItsSwitch) {
  // The written return type keeps this a reference to the node on the stage; a deduced one would
  // be a value.
  const auto lamp = [this]() -> stage::Node& { return thing("ovenButton").get("onBtn.lit"); };
  playTo(799);
  ASSERT_FALSE(lamp().visible);
  tapOn("ovenButton.onBtn");
  app.tick();
  EXPECT_TRUE(lamp().visible);
  playTo(842);
  EXPECT_TRUE(lamp().visible) << "it stays on through the bake";
  EXPECT_FLOAT_EQ(lamp().alpha, 1);
  tapOn("ovenButton.offBtn");
  app.tick();
  EXPECT_FALSE(lamp().visible);
}

TEST_F(LemonRun, TheOvenSwitchesActOnlyAtTheirOwnStopsAndTheBakeIsNotCutShort) {
  playTo(799);
  tapOn("ovenButton.offBtn");
  app.tick(3);
  EXPECT_EQ(frame(), 799);
  tapOn("ovenButton.onBtn");
  // Ticking singly meets frame 805 on its first tick, so the count below covers the whole wait.
  for (int ticks = 0; frame() < 805 && ticks < 100; ++ticks) app.tick();
  ASSERT_EQ(frame(), 805);
  for (int ticks = 0; ticks < 40; ++ticks) {
    tapOn("ovenButton.offBtn");
    tapOn("ovenButton.onBtn");
    app.tick();
  }
  EXPECT_EQ(frame(), 805);
  // The 40 ticks already spent tapping leave 138, so the taps neither shorten nor lengthen the
  // bake.
  EXPECT_EQ(40 + ticksOn(805), 178) << "the baking clock alone moves the run on";
  untilArmed();
  EXPECT_EQ(frame(), 842);
}

TEST_F(LemonRun, TheBakingClockTicksRingsOnItsHundredAndFiftySixthFrameAndTheCoolingLastsNinetyTicks) {
  playTo(805);
  int ticks = 0;
  for (; app.audio.timesPlayed("clockRing") == 0 && ticks < 400; ++ticks) app.tick();
  // The frame reached by playing there is the first, so the 156th comes 155 ticks later, give or
  // take one.
  EXPECT_NEAR(ticks, 155, 1);
  EXPECT_FALSE(app.audio.channel("clockTick").has_value()) << "the ring stops the ticking";
  playTo(851);
  EXPECT_EQ(ticksOn(851), 90);
}

TEST_F(LemonRun, TheClockStepsOnceAfterTheEndAndThenStandsThroughTheDelay) {
  playTo(1372);
  const std::string atTheEnd = fact("clock");
  app.tick();
  const std::string afterOneTick = fact("clock");
  // With the tick above, this makes 60 ticks in all, and the clock may not change after the first.
  for (int tick = 2; tick <= 60; ++tick) {
    app.tick();
    ASSERT_EQ(fact("clock"), afterOneTick) << "on tick " << tick << " of the delay, from " << atTheEnd;
  }
  EXPECT_EQ(fact("results"), "0");
  app.tick();
  EXPECT_EQ(fact("results"), "1") << "the result comes on the 61st tick";
  const int left = std::stoi(fact("resultLeft"));
  // The seconds that earn the bonus are those the standing clock shows, after its last step.
  EXPECT_EQ(kitchen::getGameTime(left), afterOneTick);
  EXPECT_EQ(fact("resultPoints"), "6000");
  EXPECT_EQ(fact("resultBonus"), std::to_string(50 * left));
}

TEST_F(LemonRun, LeavingWhileTheSpoonIsHiddenShowsThePointerAgain) {
  // Frame 80 lies between the scoop at 76 and the loaded spoon's return at 91, so the pointer is
  // hidden with nothing in the hand.
  playTo(80);
  ASSERT_EQ(fact("pointer"), "hidden");
  leave();
}

TEST_F(LemonRun, LeavingWhileTheKnifeScoopsShowsThePointerAgain) {
  playTo(1140);
  ASSERT_EQ(fact("pointer"), "hidden");
  leave();
}

TEST_F(LemonRun, LeavingWhileTheKnifeIsCarriedEndsTheCarry) {
  playTo(1137);
  tapOn("knife");
  // Here the knife is really in the hand, so leaving has to drop the carried copy as well as show
  // the pointer.
  app.tick(2);
  ASSERT_EQ(fact("carried"), "Dknife");
  leave();
}

/// The run's result with this many seconds left.
kitchen::LevelResult finishedWith(int secondsLeft) { return {6000, secondsLeft, secondsLeft * 50}; }

TEST(LemonCakeScreens, TheRatingGoesBySecondsLeft) {
  // Checks both sides of each limit: 30 seconds or more rate 1, 10 to 29 rate 2, fewer rate 3.
  expectRatings(game, {{{finishedWith(30)}, 1},
                       {{finishedWith(29)}, 2},
                       {{finishedWith(10)}, 2},
                       {{finishedWith(9)}, 3},
                       {{finishedWith(0)}, 3}});
}

TEST(LemonCakeScreens, TheScoreAndRatingStayBlankUntilFrameSixteen) {
  Visit app(game);
  skipTo(app, "final", {finishedWith(29)});
  const auto score = [&app] { return app.screen().get<stage::Text>("finalPopup.finalScore").text; };
  app.tick(13);
  EXPECT_EQ(score(), "");
  app.tick(8);
  // 6000 points plus 29 seconds at 50 each, 1450, make 7450.
  EXPECT_EQ(score(), "7450");
}

TEST(LemonCakeScreens, TheRecipeShowsAllItsPages) { expectRecipePages(game, "next", 3); }

TEST(LemonCakeScreens, TheTitlePlaysTheRunsTuneWhichRunsOnIntoTheRun) {
  Visit app(game);
  EXPECT_EQ(app.audio.timesPlayed("welcome"), 0);
  app.click("btnPlay");
  EXPECT_EQ(app.fact("screen"), "level");
  // Counted once the run is open, so a single play means the level did not start the tune again.
  EXPECT_EQ(app.audio.timesPlayed("lemon"), 1);
  EXPECT_EQ(app.screen().find("soundBn"), nullptr) << "the run has no sound toggle";
}

}  // namespace
