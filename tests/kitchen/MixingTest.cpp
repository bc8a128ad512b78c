#include <gtest/gtest.h>

#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"
#include "tools/harness/Rig.h"

namespace kitchen {
namespace {

constexpr Food green = batter(rgb(0x6cc45f));

/// The parameter is the number of steps in which each motion is played; with one it is hurried to its end.
class MixingTest : public testing::TestWithParam<int> {
 protected:
  template <class T>
  T& stand(std::unique_ptr<T> thing, Pose pose) {
    T& placed = *thing;
    pose.applyTo(worktop.stock(std::move(thing)));
    placed.visible = true;
    return placed;
  }

  void perform(const Move& move, Thing& item, Thing& target) {
    Motion motion(move, {worktop, &item, &target, &target});
    for (int step = 1; step <= GetParam(); ++step)
      motion.seek(static_cast<float>(step) / static_cast<float>(GetParam()));
    EXPECT_TRUE(std::ranges::none_of(worktop.air().children(), &Node::visible)) << "something is left in the air";
  }

  harness::Rig rig;
  Worktop& worktop = rig.root().add<Worktop>();
  Vessel& bowl = stand(props::mixingBowl(), {400, 430});
};

TEST_P(MixingTest, IngredientsLieInTheBowlUntilTheyAreMixedIn) {
  Thing& sugar = stand(props::sugar(), {680, 350});
  Thing& eggs = stand(props::eggs(), {270, 320});
  Thing& mixer = stand(props::handMixer(), HandMixer::lying(80, 340));

  perform(pour(), sugar, bowl);
  perform(crack(), *eggs.guests().front(), bowl);
  EXPECT_TRUE(bowl.hasToppings());
  EXPECT_EQ(eggs.guests().size(), 1U);
  EXPECT_NEAR(sugar.x, 680, 0.01);

  perform(dipMixer(), mixer, bowl);
  perform(mixTo(green, 0.75F), mixer, mixer);
  EXPECT_FALSE(bowl.hasToppings());
  EXPECT_EQ(bowl.food(), green);
  EXPECT_FLOAT_EQ(bowl.level(), 0.75F);
  EXPECT_NEAR(mixer.x, 80, 0.01);
  EXPECT_FALSE(mixer.mask);
}

TEST_P(MixingTest, ABowlIsSharedBetweenTwoVessels) {
  Vessel& first = stand(props::smallBowl(), {150, 420});
  Vessel& second = stand(props::smallBowl(), {650, 420});
  bowl.fill(green, 0.8F);

  perform(pour({.part = 0.5F}), bowl, first);
  EXPECT_FLOAT_EQ(bowl.level(), 0.4F);
  perform(pour(), bowl, second);
  EXPECT_TRUE(bowl.empty());
  for (const Vessel* filled : {&first, &second}) {
    EXPECT_EQ(filled->food(), green);
    EXPECT_FLOAT_EQ(filled->level(), 0.4F);
  }
}

INSTANTIATE_TEST_SUITE_P(HurriedOrNot, MixingTest, testing::Values(1, 30));

}  // namespace
}  // namespace kitchen
