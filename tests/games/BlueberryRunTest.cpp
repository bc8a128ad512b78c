/*
 * Plays the first level of the muffin game to chosen frames, taps things there, and checks where
 * the run goes and what the hand, the pointer, the sounds and the hint card show. A test first
 * plays to a stop, a frame on which the run waits for the player, then presses and releases and
 * lets ticks pass. The frame number tells whether a tap counted: it moves on after a right one and
 * stays after a miss.
 */
#include "kitchen/hud/HintCard.h"
#include "stage/Picture.h"
#include "tests/games/InLevel.h"

namespace {

using stage::Point;

/// On the wall, far from everything on the worktop.
constexpr Point nowhere{700, 200};

/// The first ring that a card draws under this node.
const stage::Node* ringIn(const stage::Node& node) {
  // Depth first, with the node itself tested before its children, so the ring drawn earliest in
  // the tree wins; null when there is none.
  const auto* picture = dynamic_cast<const stage::Picture*>(&node);
  if (picture && picture->info().name == "hud/ring") return &node;
  for (const auto& child : node.children()) {
    if (const stage::Node* found = ringIn(*child)) return found;
  }
  return nullptr;
}

class BlueberryRun : public InLevel {
 protected:
  BlueberryRun() : InLevel("BlueberryMuffins") {}

  void playTo(int frame) { player.playTo(1, frame); }
  /// Takes the item with a tap, and moves the carried copy to `to`.
  void takeAndMove(const std::string& item, Point to) {
    app.press(on(item));
    app.release(on(item));
    // The tick lets the run act on the take before the pointer moves, and the one after the move
    // lets the copy follow.
    app.tick();
    app.move(to);
    app.tick();
  }
};

TEST_F(BlueberryRun, NothingIsArmedBeforeTheFirstStop) {
  playTo(2);
  EXPECT_EQ(level().offer().gesture, kitchen::Offer::Gesture::none);
  EXPECT_EQ(fact("hint"), "1") << "the card shows from the run's first frame";
  app.press(on("flour"));
  app.release(on("flour"));
  while (frame() < 15) app.tick();
  // Four more ticks on the stop show that the early tap on the flour was not kept for later.
  app.tick(4);
  EXPECT_EQ(frame(), 15);
  EXPECT_EQ(fact("carried"), "");
}

TEST_F(BlueberryRun, ADropCountsWhereTheCarriedCopyOverlapsTheBowlWhereverThePointerLies) {
  playTo(15);
  takeAndMove("flour", nowhere);
  EXPECT_EQ(fact("carried"), "Dflour");
  app.press(nowhere);
  app.release(nowhere);
  app.tick(3);
  EXPECT_EQ(frame(), 16) << "far from the bowl the flour stays in the hand";
  EXPECT_EQ(fact("carried"), "Dflour");

  // The pointer at the bowl's left rim: the sack's box reaches over the bowl, though the pointer is off it.
  const stage::Rect bowl = thing("bowl").toStage()(thing("bowl").touchBox());
  // Thirty units left of the bowl's touch box, at half its height: outside the box, yet near
  // enough for the carried sack to overlap it.
  const Point beside{bowl.x - 30, bowl.y + bowl.height / 2};
  app.move(beside);
  app.tick();
  app.press(beside);
  app.release(beside);
  app.tick(3);
  EXPECT_GT(frame(), 16);
  EXPECT_EQ(fact("carried"), "");
}

TEST_F(BlueberryRun, ThePointerHidesAtTheSpoonsTakeAndShowsAgainAtItsDrop) {
  playTo(93);
  app.tick();
  EXPECT_EQ(fact("pointer"), "shown") << "before the take";
  app.press(on("spoon"));
  app.release(on("spoon"));
  app.tick();
  app.press(on("bPowder"));
  app.release(on("bPowder"));
  // The pointer is checked on each frame from the dip to the next stop at 107; the cap of 200
  // ticks keeps a stuck run from looping forever, and the check on the carried spoon then fails.
  for (int ticks = 0; frame() < 107 && ticks < 200; ++ticks) {
    EXPECT_EQ(fact("pointer"), "hidden") << "on frame " << frame();
    app.tick();
  }
  app.tick();
  ASSERT_EQ(fact("carried"), "Dspoon");
  EXPECT_EQ(fact("pointer"), "hidden");
  app.press(on("bowl"));
  app.release(on("bowl"));
  // No tick comes between the release and this check, so the pointer has to show within the
  // release itself.
  EXPECT_EQ(fact("pointer"), "shown") << "the drop shows it at once";
}

TEST_F(BlueberryRun, TheLadleGoesToTheLastCupTurnedAsItPoursAndItsDropShowsThePointer) {
  playTo(599);
  app.tick();
  const stage::Node* ladle = app.stage().pointer().carried();
  ASSERT_NE(ladle, nullptr);
  // The turn sits on the first child of the carried node, not on the node itself.
  EXPECT_NEAR(ladle->children().front()->rotation, -19.3F, 0.01F);
  EXPECT_EQ(fact("pointer"), "hidden");
  app.move(on("tin.cup6"));
  app.press(on("tin.cup6"));
  app.release(on("tin.cup6"));
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(fact("pointer"), "shown");
}

TEST_F(BlueberryRun, TheOvenButtonActsOnlyAtItsOwnTwoStops) {
  playTo(769);
  EXPECT_EQ(level().currentLabel(), "on");
  app.press(on("ovenButton.onBtn"));
  app.release(on("ovenButton.onBtn"));
  app.tick(8);
  EXPECT_EQ(frame(), 775);

  // During the bake the button is not armed: the wait runs its course.
  app.press(on("ovenButton.onBtn"));
  app.release(on("ovenButton.onBtn"));
  // Ten ticks are far fewer than the 202 of the whole wait, so a frame still at 775 means that the
  // press did not cut it short.
  app.tick(10);
  EXPECT_EQ(frame(), 775);
}

TEST_F(BlueberryRun, EachWaitTicksRingsOnItsHundredAndEightiethFrameAndHandsBackOnItsTwoHundredAndThird) {
  playTo(775);
  int ticks = 0;
  // Counts the ticks up to the first ring; the cap ends the loop if it never comes.
  for (; app.audio.timesPlayed("clockRing") == 0 && ticks < 400; ++ticks) app.tick();
  // The stop's first frame is there before any tick, so the 180th comes after 179 ticks, give or
  // take one.
  EXPECT_NEAR(ticks, 179, 1);
  EXPECT_FALSE(app.audio.channel("clockTick").has_value()) << "the ring stops the ticking";
  // The ticks already spent before the ring are added to those still left on the frame, as the
  // count goes on from there: 202 ticks lead to the 203rd frame.
  EXPECT_EQ(ticks + ticksOn(775), 202);
  playTo(790);
  EXPECT_EQ(ticksOn(790), 202);
}

TEST_F(BlueberryRun, TheLastCardComesWithTheEnd) {
  playTo(836);
  EXPECT_EQ(fact("hint"), "56");
}

TEST_F(BlueberryRun, TheSixMuffinsGoToThePlateInTheirOrder) {
  playTo(809);
  for (int muffin = 1; muffin <= 6; ++muffin) {
    const std::string cup = "tin.cup" + std::to_string(muffin);
    // The stops for the takes lie two frames apart: 809 for the first muffin, 819 for the sixth.
    EXPECT_EQ(frame(), 807 + muffin * 2);
    // Another muffin than the next does not come.
    if (muffin < 6) {
      const std::string other = "tin.cup" + std::to_string(muffin + 1);
      app.press(on(other));
      app.release(on(other));
      app.tick(2);
      EXPECT_EQ(fact("carried"), "");
    }
    takeAndMove(cup, on("plate"));
    app.press(on("plate"));
    app.release(on("plate"));
    // After the sixth muffin there is no further take to play to, and the loop below lets the run
    // go on to its end.
    if (muffin < 6) playTo(809 + muffin * 2);
  }
  for (int ticks = 0; frame() < 836 && ticks < 100; ++ticks) app.tick();
  EXPECT_EQ(frame(), 836);
}

TEST_F(BlueberryRun, TheCardShowsTheTinWithTheNextMuffinRinged) {
  // Where on the stage the card's ring lies, at the stop that takes each muffin.
  const auto ringAt = [this] {
    // The card and its ring are looked up afresh on each call, so no pointer to a node is kept
    // while the run moves on.
    auto* card = player::findFirst<kitchen::HintCard>(app.root());
    const stage::Node* ring = card ? ringIn(*card) : nullptr;
    return ring ? std::optional<Point>{ring->box().centre()} : std::nullopt;
  };
  std::vector<Point> rings;
  playTo(809);
  for (int muffin = 1; muffin <= 6; ++muffin) {
    // Read before the take, while the stop still waits for this muffin.
    const std::optional<Point> ring = ringAt();
    ASSERT_TRUE(ring) << "muffin " << muffin;
    rings.push_back(*ring);
    takeAndMove("tin.cup" + std::to_string(muffin), on("plate"));
    app.press(on("plate"));
    app.release(on("plate"));
    if (muffin < 6) playTo(809 + muffin * 2);
  }
  // The back row from left to right, then the front row, as the tin holds them.
  for (const size_t row : {0U, 3U}) {
    // Rings 0 to 2 are one row and 3 to 5 the other; x has to grow within each.
    EXPECT_LT(rings.at(row).x, rings.at(row + 1).x);
    EXPECT_LT(rings.at(row + 1).x, rings.at(row + 2).x);
  }
  // Stage y grows downwards, so the back row has the smaller y: ring 0 lies above ring 3, 1 above
  // 4 and 2 above 5.
  for (size_t column = 0; column < 3; ++column) EXPECT_LT(rings.at(column).y, rings.at(column + 3).y);
}

}  // namespace
