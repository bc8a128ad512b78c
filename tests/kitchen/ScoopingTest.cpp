/*
 * Checks that a spoon dipped into a sack or a bowl ends up held there and comes up with its
 * contents. Each test performs dipSpoon before scoop, with the spoon that the fixture stands up,
 * and the suite runs once with the parameter 1 and once with 8.
 */
#include "kitchen/motions/Adding.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"
#include "tests/kitchen/MotionFixture.h"

namespace kitchen {
namespace {

constexpr Colour flourWhite = rgb(0xfffaee);

class ScoopingTest : public MotionFixture {
 protected:
  Ingredient& spoon = stand(props::spoon(), {300, 450});
};

TEST_P(ScoopingTest, ASpoonComesUpFullOfWhatItDipsInto) {
  auto& sack = stand(props::flour(), {150, 440});
  auto& bowl = stand(props::smallBowl(palette::mint, powder(rgb(0xf59ab0)), 0.8F), {500, 440});
  for (Thing* source : {static_cast<Thing*>(&sack), static_cast<Thing*>(&bowl)}) {
    perform(dipSpoon(), spoon, *source);
    EXPECT_EQ(spoon.holder(), source);
    perform(scoop(), spoon, *source, true);
    EXPECT_TRUE(spoon.layer("portion").visible);
  }
  // The bowl came last, so its powder must have replaced the flour of the first pass.
  EXPECT_EQ(spoon.food.colour, rgb(0xf59ab0));
}

TEST_P(ScoopingTest, TheSpoonGoesIntoTheHeapInTheSacksOpenTop) {
  auto& sack = stand(props::flour(), {150, 440});
  perform(dipSpoon(), spoon, sack);
  // Each point is in its own thing's coordinates, so both go to the stage before they are
  // compared.
  const Point tip = spoon.toStage()(spoon.point("tip"));
  const Point heap = sack.toStage()(sack.point("heap"));
  EXPECT_NEAR(tip.x, heap.x, 1);
  EXPECT_NEAR(tip.y, heap.y, 1);
  perform(scoop(), spoon, sack, true);
  EXPECT_EQ(spoon.food.colour, flourWhite);
}

INSTANTIATE_TEST_SUITE_P(Steps, ScoopingTest, testing::Values(1, 8));

}  // namespace
}  // namespace kitchen
