#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "tests/games/InLevel.h"

namespace picks {

/// How the player's finger acts.
enum class Gesture {
  /// A press and its release, on one spot.
  tap,
  /// The button goes down and stays there.
  pressOnly,
  /// The button comes up there, having gone down on the take: a drag's release.
  releaseOnly,
  /// The button goes down far from every armed area and comes up there: a finger lifted on the spot.
  liftedOn,
};

/// Where the finger acts, against what the stop has armed.
enum class At {
  /// The middle of the first armed area.
  inside,
  /// The middle of the last armed area: the last of several things, the last free place.
  insideLast,
  /// Just left of the first armed area: the pointer off it, the carried copy still over it.
  beside,
  /// Far from every armed area.
  away,
};

/// A game's level fixture whose finger acts on what the level's stop has armed.
template <class Fixture>
class Fingers : public Fixture {
 public:
  using Fixture::Fixture;

  static constexpr stage::Point farAway{420, 40};

  stage::Point where(At at) {
    const auto spots = this->level().offer().spots;
    if (spots.empty()) throw std::logic_error("nothing is armed");
    const stage::Rect first = spots.front().area;
    switch (at) {
      case At::inside:
        return first.centre();
      case At::insideLast:
        return spots.back().area.centre();
      case At::beside:
        return {first.x - 6, first.centre().y};
      case At::away:
        return farAway;
    }
    return {};
  }
  void act(Gesture gesture, stage::Point point) {
    switch (gesture) {
      case Gesture::tap:
        this->app.tap(point);
        break;
      case Gesture::pressOnly:
        this->app.press(point);
        break;
      case Gesture::releaseOnly:
        this->app.move(point);
        this->app.release(point);
        break;
      case Gesture::liftedOn:
        this->app.move(farAway);
        this->app.press(farAway);
        this->app.tick();
        this->app.move(point);
        this->app.release(point);
        break;
    }
  }
  void act(Gesture gesture, At at) { act(gesture, where(at)); }
  /// The gesture, and then the wait for whatever it started to play, until the level waits for the player again.
  void playOut(Gesture gesture, At at) {
    act(gesture, at);
    settle();
  }
  /// A tick, and then the wait until something is armed again.
  void settle() {
    this->app.tick();
    untilArmed();
  }
  /// Ticks until something is armed again, at most `limit`.
  void untilArmed(int limit = 400) {
    for (int tick = 0; tick < limit && this->level().offer().gesture == kitchen::Offer::Gesture::none; ++tick) {
      this->app.tick();
    }
  }
};

}  // namespace picks

/// One gesture at a stop of a level, and what the player sees a tick after it.
template <class Fixture>
struct PickIn {
  const char* what = "";
  int level = 0;
  int frame = 0;
  std::function<void(Fixture&)> gesture = {};
  int frameAfter = 0;
  int hint = 0;
  int points = 0;
  const char* carried = "";
  const char* pointer = "";
  /// What glows, and the item's name, where they matter.
  std::optional<std::string> glow = {};
  std::optional<std::string> tooltip = {};
};

template <class Fixture>
void PrintTo(const PickIn<Fixture>& pick, std::ostream* out) {
  *out << pick.what;
}

template <class Fixture>
std::string nameOf(const testing::TestParamInfo<PickIn<Fixture>>& info) {
  return info.param.what;
}

/// A table of picks, each played to its stop in a game's own fixture and judged.
template <class Fixture>
class PickTable : public Fixture, public testing::WithParamInterface<PickIn<Fixture>> {
 protected:
  void judge() {
    const PickIn<Fixture>& pick = this->GetParam();
    this->playTo(pick.level, pick.frame);
    pick.gesture(*this);
    this->app.tick();
    EXPECT_EQ(this->frame(), pick.frameAfter);
    EXPECT_EQ(this->fact("hint"), std::to_string(pick.hint));
    EXPECT_EQ(this->fact("points"), std::to_string(pick.points));
    EXPECT_EQ(this->fact("carried"), pick.carried);
    EXPECT_EQ(this->fact("pointer"), pick.pointer);
    if (pick.glow) {
      EXPECT_EQ(this->fact("glow"), *pick.glow);
    }
    if (pick.tooltip) {
      EXPECT_EQ(this->fact("tooltip"), *pick.tooltip);
    }
  }
};
