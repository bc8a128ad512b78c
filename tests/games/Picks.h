#pragma once

#include <functional>
#include <optional>
#include <ostream>

#include "tests/games/InLevel.h"

/// One gesture at a stop of a level, and what the player sees a tick after it.
template <class Fixture>
struct PickIn {
  const char* what;
  int level, frame;
  std::function<void(Fixture&)> gesture;
  int frameAfter, hint, points;
  const char* carried;
  const char* pointer;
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
