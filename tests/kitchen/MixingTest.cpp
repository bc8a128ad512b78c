/*
 * Plays kitchen motions straight on a worktop, with no level, and checks what the vessels and
 * tools are left with. Each test runs twice, hurried to the end in one step and played in 30, and
 * must end the same. The motions of a test build on one another, so their order matters.
 */
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"
#include "tests/kitchen/MotionFixture.h"

namespace kitchen {
namespace {

constexpr Food green = batter(rgb(0x6cc45f));

class MixingTest : public MotionFixture {
 protected:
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
  // The mixer is item and target alike; the bowl isn't named, so this needs the mixer to have been
  // dipped into it just before.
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
  // Half of 0.8 went to the first bowl, so pouring out the whole rest gives the second 0.4 as
  // well.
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
