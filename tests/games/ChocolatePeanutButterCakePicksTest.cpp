/*
 * Checks how the ChocolatePeanutButterCake levels answer a finger, in two ways. The tables bring a
 * level to a stop, make one gesture and judge, a tick later, the frame, points, carried thing and
 * pointer that the row names; PeanutPicks runs them all through one body. The PeanutLooks tests
 * instead look at what shows on the way or at later stops: glow, pointer, steam and the load on
 * the knife. Points in the tables are the level's running total, so a gesture's worth is the
 * difference between rows at one stop.
 */
#include "kitchen/props/Spatula.h"
#include "stage/Picture.h"
#include "tests/games/Picks.h"

namespace {

using stage::Point;

using picks::At;
using picks::Gesture;

// Makes on public, because onThe calls it from outside the class.
class PeanutLevel : public picks::Fingers<InLevel> {
 public:
  PeanutLevel() : Fingers("ChocolatePeanutButterCake") {}

  using InLevel::on;
};

/// The gesture alone, judged a tick after it.
std::function<void(PeanutLevel&)> only(Gesture gesture, At at) {
  return [gesture, at](PeanutLevel& t) { t.act(gesture, at); };
}

/// The gesture on the middle of the thing that the row names, armed or not.
std::function<void(PeanutLevel&)> onThe(const char* thing, Gesture gesture) {
  // The name is looked up when the row runs, with the level already at its stop. Only the pointer
  // is kept, so the text must outlive the table, as a string literal does.
  return [thing, gesture](PeanutLevel& t) { t.act(gesture, t.on(thing)); };
}

using Pick = PickIn<PeanutLevel>;

class PeanutPicks : public PickTable<PeanutLevel> {};

TEST_P(PeanutPicks, IsJudgedAsItsStopSays) { judge(); }

using enum Gesture;
using enum At;

// The frame tells the outcome here: the flour let go at stop 20 ends at 21 when it goes in and at
// 19 when it goes back. The mixer answers the press alone; a finger that lifts on it leaves frame
// 174 and the 700 points as they were.
INSTANTIATE_TEST_SUITE_P(
    Batter, PeanutPicks,
    testing::Values(Pick{"the flour over the bowl, the pointer beside it, goes in", 1, 20, only(releaseOnly, beside),
                         21, 1, 100, "", "shown"},
                    Pick{"the flour away goes back", 1, 20, only(releaseOnly, away), 19, 1, 0, "", "shown"},
                    Pick{"a finger that slides onto the mixer does not start it", 1, 174, only(liftedOn, inside), 174,
                         8, 700, "", "shown"},
                    Pick{"a press on the mixer starts it", 1, 174, only(pressOnly, inside), 175, 8, 800, "", "shown"},
                    Pick{"the first egg away goes back", 1, 406, only(releaseOnly, away), 405, 14, 1300, "", "shown"}));

// An unchanged frame does not mean a refusal here. Greasing a pan stays on 17 but brings 100
// points; dusting stays on 37 with the points still at 300, so only the emptied hand and the
// pointer back in sight tell it from a slide. Butter needs the pointer itself inside the pan,
// while the rack takes a pan from beside. Rows aimed at a pan or place already dealt with use
// onThe, which does not need the target to be armed.
INSTANTIATE_TEST_SUITE_P(
    Pans, PeanutPicks,
    testing::Values(
        Pick{"the butter over a pan, the pointer beside it, goes back", 2, 17, only(releaseOnly, beside), 16, 1, 0, "",
             "shown"},
        Pick{"the butter greases the pan under the pointer", 2, 17, only(releaseOnly, inside), 17, 1, 100, "", "shown"},
        Pick{"the butter on the pan already greased goes back", 2, 19, onThe("phit1", releaseOnly), 18, 2, 100, "",
             "shown"},
        Pick{"a finger that slides onto a pan dusts nothing", 2, 37, only(liftedOn, inside), 37, 4, 300, "dSpoon",
             "hidden"},
        Pick{"a press on a pan dusts it, for nothing", 2, 37, only(pressOnly, inside), 37, 4, 300, "", "shown"},
        Pick{"a finger that slides onto the flour fills nothing", 2, 38, only(liftedOn, inside), 38, 5, 300, "dSpoon",
             "hidden"},
        Pick{"a press on the flour fills the spoon, which stays the hand", 2, 38, only(pressOnly, inside), 39, 5, 400,
             "", "hidden"},
        Pick{"the bowl over a pan, the pointer beside it, goes back", 2, 57, only(releaseOnly, beside), 56, 7, 400, "",
             "shown"},
        Pick{"the rest of the batter beside the empty pan stays in the hand", 2, 58, only(releaseOnly, beside), 58, 8,
             500, "dB3", "hidden"},
        Pick{"and over the filled pan", 2, 58, onThe("phit1", releaseOnly), 58, 8, 500, "dB3", "hidden"},
        Pick{"a pan over an oven place, the pointer beside it, goes back", 2, 90, only(releaseOnly, beside), 89, 10,
             700, "", "shown"},
        Pick{"a pan over the oven place already filled goes back", 2, 92, onThe("oven.place1", releaseOnly), 91, 10,
             800, "", "shown"},
        Pick{"a hot pan beside the counter places stays in the hand", 2, 112, only(releaseOnly, beside), 112, 17, 1600,
             "dCakePan", "hidden"},
        Pick{"a hot pan goes on either free place", 2, 112, only(releaseOnly, insideLast), 113, 17, 1700, "", "shown"},
        Pick{"a cooled pan over the rack, the pointer beside it, turns out", 2, 129, only(releaseOnly, beside), 129, 20,
             2000, "", "shown"},
        Pick{"the place of the pan already turned out takes nothing", 2, 151, onThe("cakePan3", pressOnly), 151, 23,
             2100, "", "shown"}));

// The bowl takes the butter with the pointer beside it, unlike the pans of level 2. At stop 49 a
// press gains a frame and 100 points over a slide.
INSTANTIATE_TEST_SUITE_P(
    Frosting, PeanutPicks,
    testing::Values(Pick{"the butter over the bowl, the pointer beside it, goes in", 3, 21, only(releaseOnly, beside),
                         22, 2, 100, "", "shown"},
                    Pick{"the butter away goes back", 3, 21, only(releaseOnly, away), 20, 1, 0, "", "shown"},
                    Pick{"a finger that slides onto the mixer does not start it", 3, 49, only(liftedOn, inside), 49, 4,
                         300, "", "shown"},
                    Pick{"a press on the mixer starts it", 3, 49, only(pressOnly, inside), 50, 4, 400, "", "shown"}));

// Two kinds of holding meet here. A layer or the empty knife goes back a frame when let go away
// from its target, while the loaded knife at stop 31 stays in the hand as dKnife until a press
// inside the cake. Once it loads or spreads, nothing counts as carried, yet the pointer stays
// hidden.
INSTANTIATE_TEST_SUITE_P(
    Layers, PeanutPicks,
    testing::Values(
        Pick{"a layer over the stand, the pointer beside it, is set on", 4, 13, only(releaseOnly, beside), 14, 2, 100,
             "", "shown"},
        Pick{"a layer away goes back", 4, 13, only(releaseOnly, away), 12, 1, 0, "", "shown"},
        Pick{"the knife over the bowl, the pointer beside it, is loaded", 4, 15, only(releaseOnly, beside), 16, 2, 200,
             "", "hidden"},
        Pick{"the knife away goes back", 4, 15, only(releaseOnly, away), 14, 2, 100, "", "shown"},
        Pick{"the loaded knife pressed beside the cake stays in the hand", 4, 31, only(pressOnly, beside), 31, 3, 200,
             "dKnife", "hidden"},
        Pick{"a finger that slides onto the cake spreads nothing", 4, 31, only(liftedOn, inside), 31, 3, 200, "dKnife",
             "hidden"},
        Pick{"a press on the cake spreads the frosting", 4, 31, only(pressOnly, inside), 32, 3, 300, "", "hidden"},
        Pick{"a finger that slides onto the bowl takes no more", 4, 75, only(liftedOn, inside), 75, 7, 600, "dKnife",
             "hidden"},
        Pick{"a press on the bowl loads the knife", 4, 75, only(pressOnly, inside), 76, 7, 700, "", "hidden"},
        Pick{"the glaze over the cake, the pointer beside it, pours", 4, 158, only(releaseOnly, beside), 159, 10, 900,
             "", "shown"},
        Pick{"the cups away go back", 4, 185, only(releaseOnly, away), 184, 12, 1000, "", "shown"}));

class PeanutLooks : public InLevel {
 protected:
  PeanutLooks() : InLevel("ChocolatePeanutButterCake") {}

  /// The wisps of steam that show now.
  int steamShowing() {
    int wisps = 0;
    for (const auto& node : level().worktop().air().children()) {
      const auto* picture = dynamic_cast<const stage::Picture*>(node.get());
      if (picture && picture->visible && picture->info().name == "effects/steam") ++wisps;
    }
    return wisps;
  }
};

TEST_F(PeanutLooks, NeitherPanGlowsWhileTheFirstFillsThenTheEmptyOneDoes) {
  playTo(2, 57);
  app.move(on("phit1"));
  // The bowl is already in the hand at this stop, so a release with no press before it pours.
  app.release(on("phit1"));
  for (int tick = 0; tick < 200 && frame() == 57; ++tick) {
    EXPECT_EQ(fact("glow"), "") << "tick " << tick;
    app.tick();
  }
  // A fill that stalls leaves the loop at 200 ticks and fails here, still on 57.
  EXPECT_EQ(frame(), 58);
  EXPECT_EQ(fact("glow"), "phit2:choice");
}

TEST_F(PeanutLooks, TheHandIsTheSpoonFromTakingMoreFlourUntilTheOtherPanIsDusted) {
  playTo(2, 38);
  app.tap(level().offer().spots.front().area.centre());
  // The pointer is read before the first tick too, so it may not flash up just after the tap.
  for (int tick = 0; tick < 200 && level().offer().spots.empty(); ++tick) {
    EXPECT_EQ(fact("pointer"), "hidden") << "frame " << frame();
    app.tick();
  }
  EXPECT_EQ(frame(), 49);
  EXPECT_EQ(fact("pointer"), "hidden");
  app.press(level().offer().spots.front().area.centre());
  // Read with no tick after the press, so the pointer has to come back at once.
  EXPECT_EQ(fact("pointer"), "shown") << "the dusted pan lets the spoon go";
}

TEST_F(PeanutLooks, AHotPanSteamsAsSoonAsItIsOnTheCounter) {
  playTo(2, 112);
  const Point free = level().offer().spots.front().area.centre();
  app.move(free);
  app.release(free);
  int seen = 0;
  for (int tick = 0; tick < 40; ++tick) {
    app.tick();
    // Keeps the highest count, so the steam need not still show on the last tick.
    seen = std::max(seen, steamShowing());
  }
  EXPECT_EQ(frame(), 113) << "before the cooling";
  EXPECT_GT(seen, 0);
}

TEST_F(PeanutLooks, TheKnifeComesBackCleanFromTheTopAndLoadedFromTheBowl) {
  // Looks the knife up at each call, so no reference is held across playTo.
  const auto load = [this] { return level().worktop().thing<kitchen::Spatula>("knife").load(); };
  playTo(4, 31);
  EXPECT_GT(load(), 0);
  playTo(4, 62);
  EXPECT_GT(load(), 0);
  // At 75 the knife waits for a press on the bowl to load it, so it must be bare by then.
  playTo(4, 75);
  EXPECT_EQ(load(), 0);
  playTo(4, 89);
  EXPECT_GT(load(), 0);
}

}  // namespace
