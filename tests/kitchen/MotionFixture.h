#pragma once

#include <gtest/gtest.h>

#include "kitchen/worktop/Worktop.h"
#include "tools/harness/Rig.h"

namespace kitchen {

/// Things on a bare worktop, and motions played on them. The parameter is the number of steps in which each motion
/// is played; with one it is hurried to its end.
class MotionFixture : public testing::TestWithParam<int> {
 protected:
  template <class T>
  T& stand(std::unique_ptr<T> thing, Pose pose) {
    T& placed = *thing;
    pose.applyTo(worktop.stock(std::move(thing)));
    placed.visible = true;
    return placed;
  }

  /// A spatula, or a bowl that has been emptied, may stay in the air for what a level does next.
  void perform(const Move& move, Thing& item, Thing& target, bool staysInTheAir = false) {
    Motion motion(move, {worktop, &item, &target, &target});
    for (int step = 1; step <= GetParam(); ++step) {
      motion.seek(static_cast<float>(step) / static_cast<float>(GetParam()));
    }
    if (staysInTheAir) return;
    EXPECT_TRUE(std::ranges::none_of(worktop.air().children(), &Node::visible)) << "something is left in the air";
  }

  harness::Rig rig;
  Worktop& worktop = rig.root().add<Worktop>();
};

}  // namespace kitchen
