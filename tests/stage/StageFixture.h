#pragma once

#include <gtest/gtest.h>

#include "stage/Clip.h"
#include "stage/Shapes.h"
#include "tools/harness/Rig.h"

namespace stage {

/// An empty stage, and a log in which scripts and handlers note that they ran.
class StageFixture : public testing::Test {
 protected:
  void note(const std::string& word) { log_ += (log_.empty() ? "" : " ") + word; }
  /// A script or a handler that notes a word.
  auto noting(const std::string& word) {
    return [this, word](const auto&...) { note(word); };
  }
  /// The words noted since the last call.
  std::string heard() { return std::exchange(log_, {}); }

  void wait(int milliseconds) { rig.stage().advance(milliseconds * Clock::perMillisecond); }
  Clock& clock() { return rig.stage().clock(); }
  PointerState& pointer() { return rig.stage().pointer(); }

 private:
  std::string log_;

 protected:
  harness::Rig rig;
  Node& root = rig.root();
};

inline void expectBox(const Rect& box, const Rect& expected) {
  EXPECT_NEAR(box.x, expected.x, 0.01);
  EXPECT_NEAR(box.y, expected.y, 0.01);
  EXPECT_NEAR(box.width, expected.width, 0.01);
  EXPECT_NEAR(box.height, expected.height, 0.01);
}

}  // namespace stage
