/*
 * Plays the MeatloafCake level tick by tick and checks its rules by what the player would find:
 * frame, points, card, hand, pointer and glow. A typical test jumps to a frame with playTo, acts
 * through the pointer, lets the app tick so that the action takes hold, and then reads the level's
 * facts. Points are compared with a reading taken just before the action, so a test does not
 * depend on the score that playTo built up. The last test works one layer further out: it walks
 * through the screens around the level with a Visit, not with the shared fixture.
 */
#include "tests/games/InLevel.h"
#include "tests/games/Visit.h"

#include "kitchen/props/PanPlace.h"
#include "kitchen/props/Vessel.h"
#include "module/GameModule.h"

namespace {

using stage::Point;

/// Far from every bowl, pan and board.
constexpr Point nowhere{400, 200};

class MeatloafCake : public InLevel {
 protected:
  MeatloafCake() : InLevel("MeatloafCake") {}

  // The path is looked up as of the current frame, so the same path can fail or give another thing
  // once the level has moved on. The cast is to a reference: a node that is no Thing throws
  // std::bad_cast and fails the test there, instead of handing back null.
  kitchen::Thing& thing(const std::string& path) override {
    return dynamic_cast<kitchen::Thing&>(*level().worktop().lookUp(path, frame()));
  }
  int points() { return std::stoi(fact("points")); }
  /// The middle of the one place where the armed step acts.
  Point armedSpot() { return level().offer().spots.front().area.centre(); }
  // Works for vessels alone; a path to another kind of thing throws from the cast.
  float fill(const std::string& pan) { return dynamic_cast<kitchen::Vessel&>(thing(pan)).level(); }
  /// Ticks until the level has left this frame and stopped where something is armed again.
  void settleAfter(int held) {
    // Both conditions are needed: just after an action the old frame may still stand, and the
    // frames played on the way to the next stop have nothing armed. The cap of 500 ticks ends the
    // wait without reporting a failure, so callers check the frame themselves afterwards.
    for (int ticks = 0; (frame() == held || fact("armed").empty()) && ticks < 500; ++ticks) app.tick();
  }
  /// Presses with the spatula in the hand, and waits for the next stop.
  void pressOn(const std::string& path) {
    // Read before the tap, because the tap may already move the level on and settleAfter must know
    // which frame was left.
    const int held = frame();
    app.tap(on(path));
    settleAfter(held);
  }
};

TEST_F(MeatloafCake, NothingIsArmedWhileAHintBoxPlaysIn) {
  const struct {
    const char* first;
    // The level to open, the thing that is pressed too early, and the ticks for which frame 4
    // stands while the box plays in.
    int level;
    int playIn;
  } levels[]{{"b1", 1, 17}, {"mixtureBowl", 2, 18}, {"b1.egg", 3, 17}, {"plate.cake", 4, 18}};
  for (const auto& opening : levels) {
    SCOPED_TRACE(opening.level);
    playTo(opening.level, 4);
    app.press(on(opening.first));
    app.tick();
    EXPECT_EQ(fact("carried"), "");
    app.release(on(opening.first));
    EXPECT_EQ(fact("armed"), "");
    // One tick was spent between the press and the release, so level 1, with 17 in all, has 16
    // left here.
    EXPECT_EQ(ticksOn(4), opening.playIn - 1) << "the box has played in for a tick already";
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(fact("hint"), "1");
  }
}

// Covers both presses on the switch, at frames 304 and 398; the music flag belongs to the shell
// and must stay untouched by either.
TEST_F(MeatloafCake, TheHobSwitchNeverMutesTheGame) {
  playTo(2, 304);
  const int before = points();
  app.tap(armedSpot());
  app.tick();
  EXPECT_EQ(points(), before + 100);
  EXPECT_FALSE(app.shell()._musicOff);
  playTo(2, 398);
  app.tap(armedSpot());
  app.tick();
  EXPECT_FALSE(app.shell()._musicOff);
}

TEST_F(MeatloafCake, AMissedDropGoesBackToItsTakeWithNothingLost) {
  playTo(1, 15);
  const int before = points();
  // The same beef is carried twice: the miss must leave the level at frame 15 with the thing ready
  // to be taken, or the second carry could not score.
  carry("b2.beef", nowhere);
  app.tick();
  EXPECT_EQ(frame(), 15);
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(fact("hint"), "4");
  EXPECT_EQ(points(), before);
  carry("b2.beef", on("grinder"));
  app.tick();
  EXPECT_EQ(points(), before + 100);
}

TEST_F(MeatloafCake, AKnifeStrokeCountsOnlyAsAPressOnTheBoard) {
  playTo(1, 45);
  EXPECT_EQ(fact("carried"), "dKnife") << "the stroke puts the knife into the hand by itself";
  const int before = points();
  app.move(nowhere);
  app.tap(nowhere);
  app.tick();
  EXPECT_EQ(frame(), 45);
  EXPECT_EQ(fact("carried"), "dKnife") << "a press or a release elsewhere does nothing";
  app.move(on("cuttingBoard"));
  app.tap(on("cuttingBoard"));
  app.tick();
  EXPECT_EQ(points(), before + 100);
}

// The loads run 455, 456, 459, 461 and 465, with a press on the bowl between one load and the
// next. That makes four loads but three scoops, hence 300 points. The second pan is smoothed first
// to show that the order is free there too.
TEST_F(MeatloafCake, ThePansTakeTwoLoadsEachInAnyOrderThenOneSmoothing) {
  playTo(3, 455);
  const int before = points();
  // Both loads to the first pan: then it is full, and a third load there does nothing.
  pressOn("phit1");
  EXPECT_EQ(frame(), 456);
  pressOn("yBowl");
  pressOn("phit1");
  EXPECT_EQ(frame(), 459);
  pressOn("yBowl");
  ASSERT_EQ(frame(), 461);
  app.move(on("phit2"));
  EXPECT_EQ(fact("tooltip"), "Cake pan");
  app.move(on("phit1"));
  EXPECT_EQ(fact("tooltip"), "") << "a full pan is not named while loads are offered";
  app.tap(on("phit1"));
  // Several ticks, so that a wrongly accepted press would have time to move the frame.
  app.tick(5);
  EXPECT_EQ(frame(), 461) << "a full pan takes no more";
  EXPECT_EQ(fact("carried"), "dSpatula");
  pressOn("phit2");
  pressOn("yBowl");
  pressOn("phit2");
  ASSERT_EQ(frame(), 465);
  EXPECT_GT(fill("phit1"), 0.75F);
  EXPECT_GT(fill("phit2"), 0.75F);
  EXPECT_EQ(points(), before + 300) << "each press on the bowl scores, and no load does";

  // From frame 465 the same press on a pan smooths it instead of loading it.
  pressOn("phit2");
  ASSERT_EQ(frame(), 466);
  app.tap(on("phit2"));
  app.tick(5);
  EXPECT_EQ(frame(), 466) << "a smoothed pan is done";
  pressOn("phit1");
  EXPECT_GT(frame(), 466);
  EXPECT_EQ(points(), before + 300);
}

TEST_F(MeatloafCake, AFilledOvenPlaceTakesNoSecondPan) {
  playTo(3, 477);
  // Let go within the tick of the take: the drop is not armed yet, so the pan stays in the hand.
  app.press(on("phit1"));
  // No tick runs between press and release, which is what keeps the pan in the hand for the move
  // to the oven.
  app.release(on("phit1"));
  app.tick();
  ASSERT_EQ(fact("carried"), "dCakePan");
  app.move(on("oven.place1"));
  app.release(on("oven.place1"));
  // Frame 478 is the stop with the first pan in the hand, 479 the one where the second can be
  // taken.
  settleAfter(478);
  ASSERT_EQ(frame(), 479);
  const int before = points();
  carry("phit2", on("oven.place1"));
  app.tick();
  EXPECT_EQ(frame(), 479) << "the pan goes back to its place";
  EXPECT_EQ(points(), before);
  carry("phit2", on("oven.place2"));
  app.tick();
  EXPECT_EQ(points(), before + 100);
}

TEST_F(MeatloafCake, TheBakeAndTheRestCountDownAndNeverShowLessThanNought) {
  const struct {
    int frame;
    const char* first;
    int milliseconds;
  } waits[]{{491, "20", 21 * 300}, {496, "10", 11 * 400}, {511, "", 3 * 1000}};
  for (const auto& wait : waits) {
    SCOPED_TRACE(wait.frame);
    // Stops one frame early and steps in, so that the count is read from the very start of the
    // wait and no tick of it is missed.
    playTo(3, wait.frame - 1);
    while (frame() < wait.frame) player.step();
    std::vector<std::string> texts{fact("count")};
    int ticks = 0;
    for (; frame() == wait.frame && ticks < 400; ++ticks) {
      app.tick();
      texts.push_back(fact("count"));
    }
    EXPECT_EQ(texts.front(), wait.first);
    // The margin of 1.5 allows the wait to end a tick early or late.
    EXPECT_NEAR(ticks, wait.milliseconds * 30 / 1000.0, 1.5);
    EXPECT_EQ(std::ranges::count(texts, std::string("-1")), 0);
    if (*wait.first) {
      EXPECT_GT(std::ranges::count(texts, std::string("0")), 0);
    }
  }
}

TEST_F(MeatloafCake, OnlyAPanStillInItsPlaceCanBeTakenAtTheLastCarry) {
  playTo(3, 512);
  // Kept before the carry, since the pan is gone from this spot when the press comes.
  const Point firstPlace = on("phit1");
  carry("phit1", on("servingBoard"));
  settleAfter(513);
  ASSERT_EQ(frame(), 527);
  app.press(firstPlace);
  app.tick();
  EXPECT_EQ(fact("carried"), "") << "the pan carried away is not taken again from its place";
  app.release(firstPlace);
  const int before = points();
  carry("phit2", on("servingBoard"));
  app.tick();
  EXPECT_EQ(points(), before + 100);
}

TEST_F(MeatloafCake, TheFreePlacesShowTheirOutlinesFromTheFirstTakeAndAHotPanSmokesUntilItHasCooled) {
  // A hidden outline counts as 0 whatever its alpha, so the sum over two places is 2 * shown when
  // both are showing in full.
  const auto faint = [this](const std::string& place) {
    const stage::Node& ghost = dynamic_cast<kitchen::PanPlace&>(thing(place)).ghost();
    return ghost.visible ? ghost.alpha : 0.0F;
  };
  const auto smokes = [this](const std::string& place) { return thing(place).get("smoke").visible; };
  constexpr float shown = kitchen::PanPlace::ghostAlpha;

  playTo(3, 476);
  EXPECT_EQ(faint("oven.place1") + faint("oven.place2"), 0) << "the door is still shut";
  playTo(3, 477);
  app.tick(30);
  EXPECT_FLOAT_EQ(faint("oven.place1"), shown) << "the door is open: the screen shows where the pans go";
  EXPECT_FLOAT_EQ(faint("oven.place2"), shown);
  app.press(on("phit1"));
  app.tick();
  EXPECT_FLOAT_EQ(faint("oven.place1"), shown);
  EXPECT_FLOAT_EQ(faint("oven.place2"), shown);
  app.move(nowhere);
  app.release(nowhere);
  app.tick();
  ASSERT_EQ(frame(), 477);
  EXPECT_FLOAT_EQ(faint("oven.place1") + faint("oven.place2"), 2 * shown) << "the first pan missed";
  carry("phit1", on("oven.place1"));
  app.tick();
  ASSERT_EQ(frame(), 479);
  EXPECT_EQ(faint("oven.place1"), 0) << "its pan covers it";
  EXPECT_FLOAT_EQ(faint("oven.place2"), shown) << "the second pan is not taken yet";
  app.press(on("phit2"));
  app.tick();
  EXPECT_EQ(faint("oven.place1"), 0);
  EXPECT_FLOAT_EQ(faint("oven.place2"), shown);
  app.move(nowhere);
  app.release(nowhere);
  app.tick();
  ASSERT_EQ(frame(), 479);

  playTo(3, 498);
  EXPECT_FLOAT_EQ(faint("cakePan3") + faint("cakePan4"), 2 * shown);
  // The pan is now reached through the oven place that holds it, no longer by its own name alone.
  app.press(on("oven.place1.phit1"));
  app.tick();
  EXPECT_FLOAT_EQ(faint("cakePan3"), shown);
  EXPECT_FLOAT_EQ(faint("cakePan4"), shown);
  EXPECT_EQ(faint("oven.place1"), 0) << "the pan out of the oven leaves no faint one there";
  app.move(nowhere);
  app.release(nowhere);
  app.tick();
  ASSERT_EQ(frame(), 498);
  EXPECT_FLOAT_EQ(faint("cakePan3") + faint("cakePan4"), 2 * shown) << "the first hot pan missed";
  carry("oven.place1.phit1", on("cakePan3"));
  app.tick();
  ASSERT_EQ(frame(), 500);
  EXPECT_TRUE(smokes("cakePan3"));
  EXPECT_FALSE(smokes("cakePan4"));
  EXPECT_EQ(faint("cakePan3"), 0);
  carry("oven.place2.phit2", nowhere);
  app.tick();
  ASSERT_EQ(frame(), 500);
  EXPECT_FLOAT_EQ(faint("cakePan4"), shown) << "a miss of the second pan leaves its free place showing";
  carry("oven.place2.phit2", on("cakePan4"));
  app.tick();
  EXPECT_TRUE(smokes("cakePan4"));

  playTo(3, 511);
  EXPECT_TRUE(smokes("cakePan3") && smokes("cakePan4")) << "through the cooling";
  // Plays frame 511 out to its end, after which the smoke must be gone.
  ticksOn(511);
  EXPECT_FALSE(smokes("cakePan3") || smokes("cakePan4"));
}

TEST_F(MeatloafCake, NothingIsArmedUntilTheAnimationOfAnActionIsOver) {
  const struct {
    int level;
    int frame;
    // The frame of the action and the frame of the next stop. They differ in every row, so an
    // action that did nothing, or left its step armed, fails the frame check.
    int next;
  } actions[]{{3, 453, 455}, {3, 455, 456}, {3, 456, 458}, {3, 464, 465}, {3, 465, 466}, {3, 466, 476},
              {4, 8, 10},    {4, 10, 20},   {4, 23, 25},   {4, 25, 27},   {4, 27, 29},   {4, 29, 51},
              {4, 53, 60},   {4, 60, 73},   {4, 73, 84},   {4, 85, 87},   {4, 87, 100},  {4, 119, 131}};
  for (const auto& action : actions) {
    SCOPED_TRACE(action.frame);
    playTo(action.level, action.frame);
    // Taken before the tap, while the step is still armed; armedSpot reads the first spot of the
    // offer and needs one to be there.
    const Point spot = armedSpot();
    app.move(spot);
    app.tap(spot);
    int ticks = 0;
    for (; fact("armed").empty() && ticks < 500; ++ticks) app.tick();
    EXPECT_EQ(frame(), action.next);
    // Something armed while a motion still runs would let the player act into the animation.
    EXPECT_TRUE(level().motions().idle()) << "armed after " << ticks << " ticks";
  }
}

TEST_F(MeatloafCake, ThePanelShowsEachDigitAsItIsPressedAndNoughtsOnceSwitchedOff) {
  playTo(3, 487);
  for (const auto& [key, shows] : {std::pair{"three", "3"}, {"five", "35"}, {"zero", "350"}}) {
    // The spot is asked for anew on each round, as the armed key changes from three to five to
    // zero.
    app.tap(armedSpot());
    app.tick();
    EXPECT_EQ(display(), shows) << key;
  }
  playTo(3, 492);
  app.tap(armedSpot());
  app.tick();
  EXPECT_EQ(display(), "00");
}

TEST_F(MeatloafCake, ThePointerStaysHiddenFromAPressOnTheBowlUntilAPanIsPressed) {
  playTo(3, 456);
  app.tap(on("yBowl"));
  // A set keeps each different value once, so equality with the single "hidden" proves it for
  // every tick, and an empty set, from a loop that never ran, fails as well.
  std::set<std::string> pointer;
  for (int ticks = 0; frame() < 458 && ticks < 100; ++ticks) {
    app.tick();
    pointer.insert(fact("pointer"));
  }
  EXPECT_EQ(pointer, std::set<std::string>{"hidden"});
  app.tap(on("phit2"));
  EXPECT_EQ(fact("pointer"), "shown");
}

TEST_F(MeatloafCake, ThePipingBagGlowsFromItsOpeningUntilItIsTwistedShutAndIsNamedAsItIsFilled) {
  playTo(4, 52);
  // The glow is searched for a part of its text, so other things may glow at the same time; the
  // last check looks for "cone" alone and so rules out either kind of glow.
  EXPECT_THAT(fact("glow"), testing::HasSubstr("cone:soft"));
  playTo(4, 60);
  EXPECT_THAT(fact("glow"), testing::HasSubstr("cone:level"));
  app.move(on("cone"));
  EXPECT_EQ(fact("tooltip"), "Piping bag");
  playTo(4, 73);
  app.tap(on("cone"));
  app.tick();
  EXPECT_THAT(fact("glow"), testing::Not(testing::HasSubstr("cone")));
}

}  // namespace

namespace {

TEST(MeatloafCakeScreens, TheInstructionsActOnThePressAndTheirJackInTheBoxSpringsOncePerVisit) {
  Visit visit("MeatloafCake");
  // The second pass shows that leaving for the home screen and entering again winds the spring
  // back.
  for (int pass = 0; pass < 2; ++pass) {
    visit.click("btnPlay");
    visit.tick();
    ASSERT_EQ(visit.fact("screen"), "instructions");
    visit.tick(18);
    EXPECT_LE(visit.frame("spring"), 21) << "it rests shut for its first twenty frames";
    visit.tick(200);
    const int rests = visit.frame("spring");
    EXPECT_FALSE(visit.screen().get<stage::Clip>("spring").playing());
    visit.tick(100);
    EXPECT_EQ(visit.frame("spring"), rests) << "it springs once and stays open";
    visit.press(visit.at("btnPlay"));
    visit.tick();
    ASSERT_EQ(visit.fact("screen"), "map") << "the instructions act on the press";
    // The button went down on the instructions and comes up over the map's home button. The map
    // must not take that release as a click, so it has to stay.
    visit.release(visit.at("btnHome"));
    ASSERT_EQ(visit.fact("screen"), "map");
    visit.click("btnHome");
    visit.tick();
    visit.enter(visit.load("MeatloafCake"));
  }
}

}  // namespace
