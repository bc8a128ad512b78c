/*
 * Plays longer stretches of Apple Cake and checks what must hold from one stop, or one level, to
 * the next: where roses stay, which spots remain open, how the oven counts, and what leaving a
 * level cleans up. A test jumps to a stop with playTo, acts on the spots that the level offers,
 * and reads the result as named facts or from the props themselves. Props are looked up by path
 * for the current frame, so a lookup belongs after the jump. The last test uses a Visit in place
 * of the fixture, because it has to leave the game and load it again.
 */
#include "tests/games/InLevel.h"

#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Oven.h"
#include "tests/games/Visit.h"

namespace {

using stage::Point;
using stage::Rect;

constexpr Point soundToggle{762, 40};
/// Clear of every hit area.

class AppleCake : public InLevel {
 protected:
  AppleCake() : InLevel("AppleCake") {}

  Point centreOf(const std::string& path) { return level().worktop().lookUp(path, frame())->box().centre(); }
  /// Performs what is armed, on its first open spot.
  void act() { app.tap(level().offer().spots.front().area.centre()); }
  // Names of the open spots, in the level's own order, whose first entry is the one that act()
  // taps.
  std::vector<std::string> offered() {
    std::vector<std::string> names;
    for (const auto& spot : level().offer().spots) names.push_back(spot.name);
    return names;
  }
};

TEST_F(AppleCake, TheToggleIgnoresPressesWhileATakenThingIsCarriedButNotTheSpoonCarriedAgain) {
  playTo(1, 193);
  act();
  ASSERT_EQ(fact("carried"), "fspoon");
  app.tap(soundToggle);
  EXPECT_FALSE(app.shell()._musicOff);
  // Uses up the spoon, so that the next stretch does not begin with it in hand.
  act();

  playTo(1, 204);
  // Here the level itself has put the spoon in the hand, with no take by the player, and the
  // toggle answers.
  ASSERT_EQ(fact("carried"), "fspoon");
  app.tap(soundToggle);
  EXPECT_TRUE(app.shell()._musicOff);
  EXPECT_EQ(fact("carried"), "fspoon");
}

TEST_F(AppleCake, NothingActsWhileALevelRestsOnItsFirstFrame) {
  playTo(2, 1);
  app.tap(centreOf("switchPanel.switchOn"));
  app.tick(30);
  EXPECT_EQ(frame(), 1);
  // Playing on shows that the early press was not saved up: the first frames still earn nothing.
  playTo(2, 7);
  EXPECT_EQ(fact("points"), "0");
}

TEST_F(AppleCake, ARoseStaysWhereItIsSetAndItsSpotTakesNoOther) {
  playTo(2, 239);
  ASSERT_EQ(fact("carried"), "dRose");
  // Takes the third spot although the first is free, so the next rose finds a gap before the
  // filled one.
  app.tap(centreOf("plate.phit3"));
  EXPECT_EQ(fact("carried"), "");
  const std::string points = fact("points");

  playTo(2, 253);
  ASSERT_EQ(fact("carried"), "dRose");
  EXPECT_THAT(offered(), testing::Not(testing::Contains("plate.phit3")));
  app.tap(centreOf("plate.phit3"));
  EXPECT_EQ(fact("carried"), "dRose");
  // The tap on the filled spot is refused outright: the rose stays in hand and the level stays
  // where it was.
  EXPECT_EQ(frame(), 253);
  app.tap(centreOf("plate.phit1"));
  EXPECT_EQ(fact("carried"), "");
  // Four slices, two presses and the rose.
  EXPECT_EQ(std::stoi(fact("points")), std::stoi(points) + 7 * 100);

  app.tick(30);
  // One guest each: the refused tap must not have left a second rose on the third spot.
  for (const char* spot : {"plate.phit1", "plate.phit3"}) {
    const auto& holder = *level().worktop().lookUp(spot, frame());
    EXPECT_THAT(dynamic_cast<const kitchen::Thing&>(holder).guests(), testing::SizeIs(1)) << spot;
  }
}

TEST_F(AppleCake, TheGlowFallsOnTheSlicesOnTheBoardAndOnTheWholePile) {
  playTo(2, 228);
  const auto& plate = dynamic_cast<const kitchen::Thing&>(*level().worktop().lookUp("tplate", frame()));
  EXPECT_FALSE(plate.glow.has_value());
  EXPECT_TRUE(plate.seat().glow.has_value()) << "one glow round the pile";

  playTo(2, 230);
  const auto& board = dynamic_cast<const kitchen::Thing&>(*level().worktop().lookUp("board", frame()));
  EXPECT_FALSE(board.glow.has_value());
  ASSERT_THAT(board.guestsCalled("apple"), testing::SizeIs(2));
  // On the board each slice glows by itself, unlike the pile on the plate, which shares one glow.
  for (const stage::Node* slice : board.guestsCalled("apple")) EXPECT_TRUE(slice->glow.has_value());
}

TEST_F(AppleCake, AChosenRoseLeavesOnlyTheFreeSpotsArmed) {
  playTo(3, 30);
  EXPECT_THAT(offered(), testing::SizeIs(5));
  act();
  EXPECT_EQ(fact("carried"), "rose");
  // The order matters to other tests, which tap the front spot and expect the lowest free number.
  EXPECT_THAT(offered(), testing::ElementsAre("tray.phit1", "tray.phit2", "tray.phit3", "tray.phit4", "tray.phit5"));
  app.tap(centreOf("plate.phit2"));
  EXPECT_EQ(fact("carried"), "rose") << "the plate's other roses take no press";
}

TEST_F(AppleCake, TheRosesWaitOnTheirPlateWhereTheyWereSetOnIt) {
  playTo(2, 239);
  ASSERT_EQ(fact("carried"), "dRose");
  const Rect area = level().offer().spots.front().area;
  // A third of the width from the middle is still inside, as the edge is half the width away.
  app.tap(area.centre() - Point{area.width / 3, 0});
  ASSERT_EQ(fact("carried"), "");
  app.tick(20);
  const auto& spot = dynamic_cast<const kitchen::MarkedSpot&>(*level().worktop().lookUp("plate.phit1", frame()));
  // The rose's place on the plate is the spot's position plus the rose's offset from it. In the
  // next level the rose itself is the node of that name, so its own x and y can be compared with
  // this sum.
  const Point setAt{spot.x + spot.decorationPose.x, spot.y + spot.decorationPose.y};
  EXPECT_LT(spot.decorationPose.x, -1) << "left of the middle, where the finger was";

  playTo(3, 30);
  const stage::Node& rose = *level().worktop().lookUp("plate.phit1", frame());
  EXPECT_NEAR(rose.x, setAt.x, 0.01F);
  EXPECT_NEAR(rose.y, setAt.y, 0.01F);
}

TEST_F(AppleCake, TheRosesStandOnTheDecoratedCakeWhereTheyWereSetInTheBatter) {
  const auto spotOf = [this](const std::string& path) -> const kitchen::MarkedSpot& {
    return dynamic_cast<const kitchen::MarkedSpot&>(*level().worktop().lookUp(path, frame()));
  };
  // Each rose a little off the middle of its spot, in its own direction.
  const std::vector<Point> nudges{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
  std::vector<Point> setAt;
  for (size_t rose = 0; rose < nudges.size(); ++rose) {
    // Choosing and setting take one frame each, so the roses start at frames 30, 32, 34, 36 and
    // 38.
    playTo(3, static_cast<int>(30 + 2 * rose));
    act();
    ASSERT_EQ(fact("carried"), "rose");
    // Spots fill from the first, so the front one is now the spot whose number is read back below.
    const Rect area = level().offer().spots.front().area;
    app.tap(area.centre() + Point{nudges[rose].x * area.width / 3, nudges[rose].y * area.height / 3});
    ASSERT_EQ(fact("carried"), "");
    app.tick(20);
    setAt.push_back(spotOf("tray.phit" + std::to_string(rose + 1)).within());
  }
  // The product is positive only if the rose lies off the middle on the side it was nudged to: a
  // nudge of (0, -1) and an offset of (0, -5) give 5. The fifth rose has no nudge, which would
  // give 0, so it is left out.
  for (size_t rose = 0; rose < 4; ++rose) {
    EXPECT_GT(nudges[rose].x * setAt[rose].x + nudges[rose].y * setAt[rose].y, 0.1F) << "rose " << rose + 1;
  }

  playTo(4, 7);
  for (size_t rose = 0; rose < nudges.size(); ++rose) {
    const Point onTheCake = spotOf("cake.rose" + std::to_string(rose + 1)).within();
    // Only the place within each spot is compared, as the tray and the cake are different props.
    EXPECT_NEAR(onTheCake.x, setAt[rose].x, 0.01F) << "rose " << rose + 1;
    EXPECT_NEAR(onTheCake.y, setAt[rose].y, 0.01F) << "rose " << rose + 1;
  }
}

TEST_F(AppleCake, TheOvenIsSetKeyByKeyForNothingAndSwitchingItOffEarns100) {
  playTo(3, 49);
  const int points = std::stoi(fact("points"));
  // Seven is the second key of the sequence, so pressing it first must do nothing.
  app.tap(centreOf("ovenButton.seven"));
  EXPECT_EQ(frame(), 49);
  for (const char* key : {"one", "seven", "zero", "onBtn"}) {
    app.tap(centreOf(std::string("ovenButton.") + key));
    app.tick(12);
  }
  EXPECT_EQ(std::stoi(fact("points")), points);
  playTo(3, 54);
  app.tap(centreOf("ovenButton.offBtn"));
  EXPECT_EQ(std::stoi(fact("points")), points + 100);
}

TEST_F(AppleCake, TheBakingCountShowsEachMinuteFrom45To0AndEndsOnTheTickThatShows0) {
  playTo(3, 53);
  // On the oven's own display, clear of its knobs.
  const auto count = [this] { return dynamic_cast<kitchen::Oven&>(thing("ovenDoor")).display(); };
  std::vector<std::string> shown{count()};
  // 46 periods of 140 ms, the first two showing 45: 6440 ms, which the 194th tick reaches.
  for (int tick = 0; tick < 193; ++tick) {
    app.tick();
    // Keeps a reading only when it changes, so the list holds one entry for each minute however
    // many ticks it lasts.
    if (count() != shown.back()) shown.push_back(count());
  }
  EXPECT_EQ(frame(), 53);
  app.tick();
  EXPECT_EQ(frame(), 54);
  // The tick that moves the level on also shows the last count, so the display is read once more
  // after the loop.
  if (count() != shown.back()) shown.push_back(count());
  std::vector<std::string> minutes;
  // The display has two digits: 9 is expected as "09".
  for (int minute = 45; minute >= 0; --minute) minutes.push_back((minute < 10 ? "0" : "") + std::to_string(minute));
  EXPECT_EQ(shown, minutes);
}

TEST_F(AppleCake, LeavingInTheMiddleOfAWaitEndsItsTimer) {
  playTo(2, 110);
  app.key(stage::Key::back);
  // Runs the clock on after leaving, so that a timer left over from the wait would have time to
  // act on a level that is gone.
  app.tick(200);
  EXPECT_EQ(fact("game"), "");
  EXPECT_EQ(fact("pointer"), "shown");
}

TEST(AppleCakeVisits, LeavingWhileCarryingLeavesTheNextVisitsToggleWorking) {
  Visit visit("AppleCake");
  for (const char* button : {"btnPlay", "btnPlay", "cook1"}) {
    visit.click(button);
    visit.tick(20);
  }
  auto& level = *player::findFirst<kitchen::Level>(visit.root());
  visit.tick(10);
  visit.tap(level.offer().spots.front().area.centre());
  ASSERT_NE(visit.stage().pointer().carried(), nullptr);

  // Leaves the game in steps, with the thing still in hand, and lets a tick pass before it is
  // loaded again.
  visit.game().clearGraphics();
  visit.game().resetAll();
  visit.game().drop();
  visit.tick();
  visit.enter(visit.load("AppleCake"));
  visit.tick(10);
  visit.tap(soundToggle);
  // The toggle ignores presses while a taken thing is carried, so anything left in the hand from
  // the first visit would show here.
  EXPECT_TRUE(visit.host._musicOff);
  EXPECT_EQ(visit.frame("soundBn"), 2);
}

}  // namespace
