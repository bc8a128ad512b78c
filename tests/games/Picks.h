#pragma once

#include "tests/games/InLevel.h"

/// One gesture of a table of picks, and what the player has once it is judged.
namespace picks {

enum class Gesture {
  /// A press where the row says, with nothing let go: a tool in the hand, or a thing to choose.
  press,
  /// The first armed thing is taken by a press, carried there and let go.
  takeThenRelease,
  /// The first armed thing is taken by a tap, and put down by a second press there.
  takeThenPress,
  /// The thing is in the hand already: it is carried there and let go.
  release,
};

struct Pick {
  const char* what;
  int level;
  int frame;
  Gesture gesture;
  InLevel::Landing where;
  /// How long after the gesture the outcome is read.
  int ticks;
  int frameAfter;
  int pointsGained;
  const char* carried;
  const char* pointer;
};

inline void PrintTo(const Pick& pick, std::ostream* out) { *out << pick.what; }

inline std::string nameOf(const testing::TestParamInfo<Pick>& info) { return info.param.what; }

/// Plays to the pick's frame, makes its gesture and checks the frame, points, hand and pointer after it.
class Picks : public InLevel, public testing::WithParamInterface<Pick> {
 protected:
  using InLevel::InLevel;

  void judge(const Pick& pick) {
    playTo(pick.level, pick.frame);
    // A thing that still moves is armed once it rests.
    awaitArmed();
    ASSERT_FALSE(armedAreas().empty()) << "nothing is armed at frame " << frame();
    const int before = points();
    if (pick.gesture == Gesture::takeThenRelease || pick.gesture == Gesture::takeThenPress) {
      const stage::Point item = armedAreas().front().centre();
      app.press(item);
      if (pick.gesture == Gesture::takeThenPress) app.release(item);
      app.tick();
      awaitArmed();
      ASSERT_FALSE(armedAreas().empty()) << "nothing to bring it to at frame " << frame();
    }
    const stage::Point at = spotFor(pick.where);
    app.move(at);
    if (pick.where == Landing::beside && pick.gesture != Gesture::press) {
      ASSERT_TRUE(level().hand().copyBox().overlaps(armedAreas().front())) << "the copy lies over the target";
    }
    const bool pressed = pick.gesture == Gesture::press || pick.gesture == Gesture::takeThenPress;
    pressed ? app.press(at) : app.release(at);
    app.tick(pick.ticks);
    EXPECT_EQ(frame(), pick.frameAfter);
    EXPECT_EQ(points() - before, pick.pointsGained);
    EXPECT_EQ(fact("carried"), pick.carried);
    EXPECT_EQ(fact("pointer"), pick.pointer);
  }

 private:
  int points() { return std::stoi(fact("points")); }
  void awaitArmed() {
    for (int tick = 0; tick < 100 && armedAreas().empty(); ++tick) app.tick();
  }
};

}  // namespace picks
