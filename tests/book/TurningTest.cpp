/*
 * Turns leaves by tap, drag, arrow button and key, and checks which spread the book comes to rest
 * on. The fixture's one Player carries the state through a test, so each step starts from the
 * spread that the last one left. Turns take ticks, and most tests therefore read the spread only
 * after time for a whole turn has passed.
 */
#include "tests/shell/Player.h"

using namespace stage;

namespace {

constexpr Point bottomRight = Player::bottomRight;
constexpr Point topRight{720, 55};
constexpr Point bottomLeft{80, 425};
constexpr Point topLeft{80, 55};

/// The book, open at spread 4.
class Turning : public testing::Test {
 protected:
  Turning() {
    app.toBook();
    app.turnForward();
    app.turnForward();
  }

  // Moves the clock on by a full turn before reading, so a leaf still falling has landed.
  int spreadAtRest() {
    app.tick(Player::turn);
    return app.spread();
  }

  Player app;
};

TEST_F(Turning, EveryCornerTurnsByTapAndByDragWithMouseAndFinger) {
  for (const bool touch : {false, true}) {
    app.touch = touch;
    // Each round goes 4, 6, 4, 6, 4 and so hands the next one the spread it needs. Pairing
    // opposite corners covers all four in two rounds.
    for (const auto& [right, left] : {std::pair(bottomRight, topLeft), std::pair(topRight, bottomLeft)}) {
      app.tap(right);
      EXPECT_EQ(spreadAtRest(), 6);
      // The side where the leaf is let go decides: x 400 counts as right and turns it back, 399 as
      // left and turns it forward.
      app.drag(left, {400, 240});
      EXPECT_EQ(spreadAtRest(), 4) << "the spine counts as the right";
      app.drag(right, {399, 240});
      EXPECT_EQ(spreadAtRest(), 6);
      app.tap(left);
      EXPECT_EQ(spreadAtRest(), 4);
    }
  }
  EXPECT_EQ(app.gameState(), "Flipbook") << "a drag that ends on a recipe is no tap on it";
}

TEST_F(Turning, ALongPressAShortDragAndAHoverFallBack) {
  app.press(bottomRight);
  app.tick(15);
  app.release(bottomRight);
  EXPECT_EQ(spreadAtRest(), 4);
  app.drag(bottomRight, {500, 300});
  EXPECT_EQ(spreadAtRest(), 4);
  app.move(topLeft);
  app.tick(3);
  app.move({400, 20});
  EXPECT_EQ(spreadAtRest(), 4);
  // The fixture's own turns make no sound, as the zero in KeysTurnSilently shows, so only two of
  // these three gestures are heard.
  EXPECT_EQ(app.audio.timesPlayed("page"), 2);
}

TEST_F(Turning, ADragKeepsItsLeafAcrossOtherCornersAndKeys) {
  app.press(bottomRight);
  // The path crosses the leaf's own corner and another one; neither may let go of the leaf or pick
  // up a second.
  for (const Point via : {Point{600, 300}, bottomRight, Point{600, 300}, bottomLeft}) {
    app.move(via);
    app.key(Key::end);
    app.key(Key::left);
    EXPECT_EQ(spreadAtRest(), 4);
  }
  app.release(bottomLeft);
  EXPECT_EQ(spreadAtRest(), 6);
}

TEST_F(Turning, ASecondPressOnAnotherCornerLeavesNoLeafInTheAir) {
  // The mouse's press is still down when a second one comes, as from another button. The first leaf stays in hand
  // and turns where it is let go.
  app.press(bottomLeft);
  app.press(bottomRight);
  app.release(bottomRight);
  EXPECT_EQ(spreadAtRest(), 2);
  app.tapButton("rightButton");
  EXPECT_EQ(spreadAtRest(), 4);
  app.tapButton("leftButton");
  EXPECT_EQ(spreadAtRest(), 2);
}

TEST_F(Turning, AnArrowTurnsOneLeafInEightTicksAndWaitsForIt) {
  app.tapButton("rightButton");
  app.tick(7);
  app.tapButton("rightButton");
  EXPECT_EQ(app.spread(), 4);
  app.tick();
  EXPECT_EQ(app.spread(), 6);
  // Still 6 and not 8: the tap made during the turn was dropped, not queued.
  EXPECT_EQ(spreadAtRest(), 6);
  app.tapButton("leftButton");
  EXPECT_EQ(spreadAtRest(), 4);
  EXPECT_EQ(app.audio.timesPlayed("page"), 2);
}

TEST_F(Turning, ACaughtLeafThatFallsBackLeavesArrowsAndCornersAlive) {
  // The arrow sets the leaf moving, and the drag catches it at its corner and lets it go at x 600,
  // right of the spine, so it falls back.
  const auto catchAndDrop = [this] {
    app.tapButton("rightButton");
    app.drag(bottomRight, {600, 300});
    EXPECT_EQ(spreadAtRest(), 4);
  };
  catchAndDrop();
  app.tapButton("rightButton");
  EXPECT_EQ(spreadAtRest(), 6);
  app.tapButton("leftButton");
  EXPECT_EQ(spreadAtRest(), 4);
  catchAndDrop();
  app.tap(bottomLeft);
  EXPECT_EQ(spreadAtRest(), 2);
}

TEST_F(Turning, KeysTurnSilently) {
  // Left and PageUp go forward, Right and PageDown go back. Each row starts where the one before
  // ended, the first at 4. Two keys pressed without a tick between them both count: 2 becomes 6.
  const std::vector<std::pair<std::vector<Key>, int>> steps{
      {{Key::pageUp}, 6},
      {{Key::right}, 4},
      {{Key::pageDown}, 2},
      {{Key::left, Key::left}, 6},
      {{Key::right, Key::right}, 2},
      {{Key::end}, 14},
      {{Key::left}, 14},
      {{Key::home}, 0},
      {{Key::right}, 0},
  };
  for (const auto& [keys, spread] : steps) {
    for (const Key key : keys) app.key(key);
    app.tick(Player::second);
    EXPECT_EQ(app.spread(), spread);
    EXPECT_EQ(app.find("book.buttons.leftButton")->visible, spread != 0);
    EXPECT_EQ(app.find("book.buttons.rightButton")->visible, spread != 14);
  }
  EXPECT_EQ(app.audio.timesPlayed("page"), 0);
}

// Leaves overlap in the air. One turn takes eight ticks, so five in a row would need 40, yet the
// spread goes from 4 to 14 in 19. The loop looks at ticks 8, 10, 13 and 16.
TEST_F(Turning, EndSendsALeafEveryTenthOfASecond) {
  app.key(Key::end);
  app.tick(8);
  for (const int spread : {6, 8, 10, 12}) {
    EXPECT_GE(app.spread(), spread);
    EXPECT_LT(app.spread(), 14);
    app.tick(spread == 6 ? 2 : 3);
  }
  EXPECT_EQ(app.spread(), 14);
}

TEST_F(Turning, TheBookReopensWhereItWasLeftEvenInTheMiddleOfADrag) {
  app.press(bottomRight);
  app.move({300, 300});
  app.key(Key::back);
  app.toBook();
  // The held leaf was already past the spine, at x 300, but counts as turned only once it is let
  // go.
  EXPECT_EQ(app.spread(), 4);
  app.tapButton("rightButton");
  EXPECT_EQ(spreadAtRest(), 6);
}

}  // namespace
