/*
 * Performs the steps that build a layer cake on props standing on a worktop, then checks who holds
 * what, how high it stands and in what order it is drawn. The fixture puts a cake stand on the
 * worktop before the body of a test runs. In the filling test the steps build on one another: the
 * bottom layer goes down first, the spatula is loaded before it spreads, and the top layer is
 * stacked last, so their order matters.
 */
#include "kitchen/motions/Assembling.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Packets.h"
#include "tests/kitchen/MotionFixture.h"

namespace kitchen {
namespace {

constexpr Colour pink = rgb(0xfbb0bf);
constexpr Food cream = whipped(rgb(0xfffaf2));

class AssemblingTest : public MotionFixture {
 protected:
  /// Its depth among the children of the cake's seat, bottom first.
  static size_t depthIn(const Cake& cake, const Node& node) {
    // A node that is not a direct child of the seat gets children.size(), one past the last valid
    // index.
    const auto& children = cake.seat().children();
    return static_cast<size_t>(std::ranges::find_if(children, [&](const auto& child) { return child.get() == &node; }) -
                               children.begin());
  }

  Cake& cake = stand(props::cakeStand(palette::mint), {430, 440});
};

TEST_P(AssemblingTest, AHalvedSpongeIsLaidOnTwoPlates) {
  Thing& plate = stand(props::plate(), {200, 420});
  Thing& other = stand(props::plate(), {80, 430});
  // The motion is given only a name, so the second plate has to answer to "plate2" before the
  // split is performed.
  worktop.call("plate2", other, 1);
  CakeLayer& sponge = plate.hold("cake", std::make_unique<CakeLayer>(pink));

  perform(splitInTwo("plate2"), plate, plate);
  EXPECT_EQ(plate.guests(), std::vector<Thing*>{&sponge});
  ASSERT_EQ(other.guests().size(), 1U);
  const auto* top = dynamic_cast<CakeLayer*>(other.guests().front());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->name, "cake");
  EXPECT_EQ(top->sponge(), sponge.sponge());
}

TEST_P(AssemblingTest, ADeepSpongeIsHalvedIntoTwoLayersOfItsHeight) {
  Thing& plate = stand(props::plate(), {200, 420});
  Thing& other = stand(props::plate(), {80, 430});
  worktop.call("plate2", other, 1);
  CakeLayer& sponge = plate.hold("cake", std::make_unique<CakeLayer>(pink));
  // Measured while the sponge still has one storey, as the yardstick for both halves after the
  // split.
  const float oneLayer = sponge.drawnBox().height;
  sponge.setStoreys(2);
  EXPECT_NEAR(sponge.drawnBox().height, oneLayer + CakeLayer::height, 1);

  perform(splitInTwo("plate2"), plate, plate);
  ASSERT_EQ(other.guests().size(), 1U);
  const auto& top = dynamic_cast<const CakeLayer&>(*other.guests().front());
  // The const reference gives both pointers in the braced list below the same type, without which
  // the loop would not compile.
  const CakeLayer& bottom = sponge;
  for (const CakeLayer* half : {&bottom, &top}) {
    EXPECT_EQ(half->storeys(), 1);
    EXPECT_NEAR(half->drawnBox().height, oneLayer, 1);
  }
}

TEST_P(AssemblingTest, WhatIsSpreadAndLaidBetweenTheLayersGoesUnderTheTopOne) {
  auto& spatula = stand(props::frostingSpatula(palette::coral), {660, 340});
  auto& bowl = stand(props::mixingBowl(palette::coral, cream, 0.9F), {660, 440});
  auto& slices = stand(props::bowlOf("food/strawberrySlice", rgb(0xee3446)), {560, 300});
  CakeLayer& bottom = stand(std::make_unique<CakeLayer>(pink), {200, 420});
  CakeLayer& top = stand(std::make_unique<CakeLayer>(pink), {100, 420});

  perform(putOn(), bottom, cake);
  perform(scoopFrosting(), spatula, bowl, true);
  perform(spread(Coat::Zone::top), spatula, cake, true);
  perform(layOn("food/strawberrySlice", ringOnTop(5, 0.5F)), slices, cake, true);
  perform(stackOnFilling(), top, cake, true);
  EXPECT_EQ(top.holder(), &cake);

  EXPECT_EQ(cake.section().strata.size(), 2U);
  // The filling is looked for directly above the bottom layer: with the bottom at depth 0 it is
  // child 1, and the top layer has to come at 2 or later. The strict comparison also keeps the
  // index used below in range.
  const size_t between = depthIn(cake, bottom) + 1;
  ASSERT_LT(between, depthIn(cake, top));
  EXPECT_EQ(cake.seat().children()[between]->children().size(), 1U + 1U + 5U) << "the coat, its edge and the slices";

  // The filling stands between the layers, so that its edge shows, and what goes on top goes higher.
  EXPECT_NEAR(bottom.y - top.y, CakeLayer::height + CrossSection::fillingDepth, 0.01);
  EXPECT_FLOAT_EQ(cake.section().top(), 2 * CakeLayer::height + CrossSection::fillingDepth);
  EXPECT_EQ(cake.seatFor(top).y, cake.pointAt({.height = cake.section().top()}).y);
}

TEST_P(AssemblingTest, ABlendLeavesTheMixerWhereItStands) {
  auto& bowl = stand(props::mixingBowl(), {400, 430});
  auto& mixer = stand(props::handMixer(), HandMixer::lying(80, 340));
  perform(dipMixer(), mixer, bowl);
  const Point dipped = mixer.position();
  perform(blendTo(batter(pink), 0.8F), mixer, mixer);
  EXPECT_EQ(bowl.food(), batter(pink));
  EXPECT_FLOAT_EQ(bowl.level(), 0.8F);
  EXPECT_NEAR(mixer.x, dipped.x, 0.01);
  // The mixer may end up to one unit higher or lower than it was dipped, but practically not
  // sideways.
  EXPECT_NEAR(mixer.y, dipped.y, 1.01);
}

INSTANTIATE_TEST_SUITE_P(Steps, AssemblingTest, testing::Values(1, 12));

}  // namespace
}  // namespace kitchen
