/*
 * Checks single stops of the Apple Cake levels: the level is played to a frame, one gesture is
 * made, and the state after it is compared with a row of a table. The pick tables cover gestures
 * judged at once, both those that act and those that must be refused. The hand-back table covers
 * actions that start an animation, where the next stop has to wait for its end. Two last tests
 * follow the hint cards and the glow over a range of frames.
 */
#include <ostream>

#include "tests/games/Picks.h"

namespace {

using picks::At;
using picks::Gesture;

class AppleLevel : public picks::Fingers<InLevel> {
 public:
  AppleLevel() : Fingers("AppleCake") {}
};

/// The gesture alone, judged a tick after it. Carried tap by tap, a take and a drop are both presses.
std::function<void(AppleLevel&)> only(Gesture gesture, At at) {
  // Captures by value, because the function is kept in the table and runs long after this call has
  // returned.
  return [gesture, at](AppleLevel& t) { t.act(gesture, at); };
}

using Pick = PickIn<AppleLevel>;

class ApplePicks : public PickTable<AppleLevel> {};

TEST_P(ApplePicks, IsJudgedAsItsStopSays) { judge(); }

using enum Gesture;
using enum At;

// After the gesture a row lists the expected frame, hint card, points, carried thing and pointer.
// A refused gesture keeps the frame it started from: the release over the bowl stays at 7 with the
// egg in hand, while a fresh press there moves on to 8 and earns 100. A take hides the pointer and
// earns nothing.
INSTANTIATE_TEST_SUITE_P(
    Batter, ApplePicks,
    testing::Values(
        Pick{"either egg is taken", 1, 6, only(tap, insideLast), 7, 1, 0, "dEgg", "hidden"},
        Pick{"a press beside the eggs takes nothing", 1, 6, only(tap, away), 6, 1, 0, "", "shown"},
        Pick{"the take's own release over the bowl drops nothing", 1, 7, only(releaseOnly, inside), 7, 1, 0, "dEgg",
             "hidden"},
        Pick{"the egg over the bowl, the pointer beside it, drops nothing", 1, 7, only(tap, beside), 7, 1, 0, "dEgg",
             "hidden"},
        Pick{"a press inside the bowl drops the egg", 1, 7, only(pressOnly, inside), 8, 1, 100, "", "shown"},
        Pick{"the vanilla opens on the press", 1, 83, only(pressOnly, inside), 84, 5, 400, "", "shown"},
        Pick{"the spoon carried again stays in the hand beside the bowl", 1, 204, only(tap, beside), 204, 12, 1100,
             "fspoon", "hidden"},
        Pick{"and a press inside the bowl tips it in", 1, 204, only(pressOnly, inside), 205, 12, 1200, "", "shown"},
        Pick{"the mixer runs on the press", 1, 241, only(pressOnly, inside), 242, 16, 1600, "", "shown"}));

// What counts is the pointer and not the picture it carries: the slice may lie over the board, but
// with the pointer beside it the frame stays 227 and the points 1500. Pressed inside, it gives 228
// and 1600. The last row presses the last open spot instead of the first, to show that the order
// of the spots does not bind the player.
INSTANTIATE_TEST_SUITE_P(Roses, ApplePicks,
                         testing::Values(Pick{"the take's own release over the board drops nothing", 2, 227,
                                              only(releaseOnly, inside), 227, 15, 1500, "dApple", "hidden"},
                                         Pick{"the slice over the board, the pointer beside it, drops nothing", 2, 227,
                                              only(tap, beside), 227, 15, 1500, "dApple", "hidden"},
                                         Pick{"a press inside the board lays the slice", 2, 227,
                                              only(pressOnly, inside), 228, 16, 1600, "", "shown"},
                                         Pick{"the rose beside the plate's spots stays in the hand", 2, 239,
                                              only(tap, beside), 239, 21, 2100, "dRose", "hidden"},
                                         Pick{"the rose goes to any free spot", 2, 239, only(pressOnly, insideLast),
                                              240, 22, 2200, "", "shown"}));

// Choosing a rose only fills the hand, so the points stay at 100 until the press on a free spot
// makes them 200. The pan works alike, going from 700 to 800 once it is in the oven. An oven key
// moves the frame from 49 to 50 but leaves the points at 900.
INSTANTIATE_TEST_SUITE_P(
    Bake, ApplePicks,
    testing::Values(
        Pick{"any rose on the plate is chosen", 3, 30, only(tap, insideLast), 31, 2, 100, "rose", "hidden"},
        Pick{"the choosing's own release over a spot sets nothing", 3, 31, only(releaseOnly, inside), 31, 2, 100,
             "rose", "hidden"},
        Pick{"the rose beside the spots stays in the hand", 3, 31, only(tap, beside), 31, 2, 100, "rose", "hidden"},
        Pick{"a press inside a free spot sets it", 3, 31, only(pressOnly, inside), 32, 3, 200, "", "shown"},
        Pick{"the pan beside the oven stays in the hand", 3, 42, only(tap, beside), 42, 8, 700, "dTray", "hidden"},
        Pick{"a press inside the oven puts it in", 3, 42, only(pressOnly, inside), 43, 9, 800, "", "shown"},
        Pick{"a key acts on the press, for nothing", 3, 49, only(pressOnly, inside), 50, 10, 900, "", "shown"}));

// The stop at frame 31 appears here only with its refused press. The press that is accepted starts
// an animation, so it is judged in the hand-back table further down.
INSTANTIATE_TEST_SUITE_P(
    Decorate, ApplePicks,
    testing::Values(
        Pick{"any grape of the glowing bunch is taken", 4, 10, only(tap, insideLast), 11, 2, 100, "dGrape", "hidden"},
        Pick{"the grape beside the spots stays in the hand", 4, 11, only(tap, beside), 11, 2, 100, "dGrape", "hidden"},
        Pick{"the take's own release over a spot sets nothing", 4, 11, only(releaseOnly, inside), 11, 2, 100, "dGrape",
             "hidden"},
        Pick{"the grape goes to any free spot", 4, 11, only(pressOnly, insideLast), 12, 3, 200, "", "shown"},
        Pick{"a red grape goes beside a black one", 4, 21, only(pressOnly, inside), 22, 8, 700, "", "shown"},
        Pick{"the frosting over the cake, the pointer beside it, stays in the hand", 4, 31, only(tap, beside), 31, 12,
             1100, "dFrosting", "hidden"},
        Pick{"the chips go on with a press on the ice cream", 4, 50, only(pressOnly, inside), 51, 13, 1300, "",
             "shown"}));

/// A stop whose action starts an animation of a clip: the level goes on only when that clip has played to its end.
struct HandBack {
  // Names the row in test output and plays no part in the check.
  const char* what;
  int level;
  int frame;
  /// Ticks from the action until the next stop is armed.
  int ticks;
  // The frame on which the level stands once the next stop is armed.
  int next;
  /// Whether the next stop opens a new scene, which slides in as it is armed.
  bool newScene = false;
};

// The test library prints a parameter through this operator; without it a failure would show the
// struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const HandBack& handBack) { return out << handBack.what; }

// InLevel is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class AppleHandBacks : public InLevel, public testing::WithParamInterface<HandBack> {
 protected:
  AppleHandBacks() : InLevel("AppleCake") {}
};

TEST_P(AppleHandBacks, ArmTheNextStopOnlyWhenTheClipHandsBack) {
  const HandBack& handBack = GetParam();
  playTo(handBack.level, handBack.frame);
  app.tap(level().offer().spots.front().area.centre());
  // Stopping one tick short pins the length from both sides. For a row of 12 ticks, nothing may be
  // on offer after the 11th, and the next stop must be armed after the 12th.
  app.tick(handBack.ticks - 1);
  EXPECT_THAT(level().offer().spots, testing::IsEmpty());
  EXPECT_EQ(fact("carried"), "");
  EXPECT_EQ(fact("pointer"), "shown");
  app.tick();
  EXPECT_EQ(frame(), handBack.next);
  EXPECT_THAT(level().offer().spots, testing::Not(testing::IsEmpty()));
  // A new scene is still sliding in at this moment, so its motions cannot be idle yet.
  if (!handBack.newScene) {
    EXPECT_TRUE(level().motions().idle()) << "the animation has played to its end";
  }
}

// The first six rows form a chain, each starting on the frame where the one before ended, from 214
// to 226. The sixth ends the scene, hence its flag.
INSTANTIATE_TEST_SUITE_P(Roses, AppleHandBacks,
                         testing::Values(HandBack{"the colander's first portion", 2, 214, 12, 216},
                                         HandBack{"the towel plate's first portion", 2, 216, 12, 218},
                                         HandBack{"the colander's second portion", 2, 218, 12, 220},
                                         HandBack{"the towel plate's second portion", 2, 220, 13, 222},
                                         HandBack{"the colander's third portion", 2, 222, 12, 224},
                                         HandBack{"the towel plate's third portion", 2, 224, 13, 226, true},
                                         HandBack{"the board rolls the bud", 2, 230, 9, 232},
                                         HandBack{"the board wraps the rose", 2, 236, 9, 238},
                                         HandBack{"the board wraps the last rose", 2, 292, 9, 294}));

// The level moves 18 frames, from 31 to 49, in 67 ticks: it stands still while the clip plays.
INSTANTIATE_TEST_SUITE_P(Decorate, AppleHandBacks,
                         testing::Values(HandBack{"the stand shows the frosting", 4, 31, 67, 49}));

class AppleCards : public InLevel {
 protected:
  AppleCards() : InLevel("AppleCake") {}
};

TEST_F(AppleCards, TheBatterLevelShowsItsFirstCardFromItsFirstFrameAndBothEggsGlow) {
  playTo(1, 1);
  EXPECT_EQ(fact("hint"), "1");
  playTo(1, 6);
  EXPECT_EQ(fact("hint"), "1");
  const std::string glow = fact("glow");
  // Glowing things are joined by semicolons, so one semicolon means two of them.
  EXPECT_EQ(std::ranges::count(glow, ';'), 1) << glow;
  EXPECT_THAT(glow, testing::StartsWith("tbowl.")) << glow;
}

TEST_F(AppleCards, TheChipsCardStaysToTheEnd) {
  playTo(4, 50);
  // The card that comes up at the chips must not change or vanish by frame 62.
  EXPECT_EQ(fact("hint"), "13");
  playTo(4, 62);
  EXPECT_EQ(fact("hint"), "13");
}

}  // namespace
