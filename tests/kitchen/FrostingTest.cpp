#include "kitchen/motions/Frosting.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Spatula.h"
#include "tests/kitchen/MotionFixture.h"

namespace kitchen {
namespace {

class FrostingTest : public MotionFixture {
 protected:
  FrostingTest() {
    cake.hold("layer", std::make_unique<CakeLayer>(rgb(0xfbb0bf)));
    spatula.setLoad(1, rgb(0xfffaf2));
  }

  /// Where the blade is once the stroke has got this far.
  float bladeAfter(const Move& move, float progress) {
    motion_ = std::make_unique<Motion>(move, Cast{worktop, &spatula, &cake, &cake});
    motion_->seek(progress);
    return spatula.toStage()(spatula.point("blade")).x;
  }

  Cake& cake = stand(props::cakeStand(palette::mint), {430, 440});
  Spatula& spatula = stand(props::frostingSpatula(palette::coral), {660, 340});
  std::unique_ptr<Motion> motion_;
};

TEST_P(FrostingTest, TheBladeKeepsUpWithAFingerHeldDownAheadOfIt) {
  const float ahead = 430 + 0.5F * CakeLayer::radius;
  rig.press({ahead, 390});
  EXPECT_LT(bladeAfter(spread(Coat::Zone::top), 0.3F), ahead - 40) << "the plain stroke goes at its own pace";
  EXPECT_NEAR(bladeAfter(spreadByHand(Coat::Zone::top), 0.3F), ahead, 4);

  // Lifted, the finger leaves it where it got to, and the stroke goes on from there.
  rig.release({ahead, 390});
  motion_->seek(0.35F);
  EXPECT_NEAR(spatula.toStage()(spatula.point("blade")).x, ahead, 12);
}

INSTANTIATE_TEST_SUITE_P(Once, FrostingTest, testing::Values(1));

}  // namespace
}  // namespace kitchen
