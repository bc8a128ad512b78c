#include "kitchen/motions/Rings.h"

#include <algorithm>
#include <cmath>

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/PipingBag.h"
#include "stage/Picture.h"

namespace kitchen {
namespace {

/// Of a swirl, piped from the bag rather than dabbed from a knife.
constexpr float swirlSize = 0.42F;
/// Degrees round the cake where the ring starts: at the back, so that it closes out of the way.
constexpr float startAngle = 282;

}  // namespace

Move pipeRing(float reach, int swirls) {
  const Move ring{36, [reach, swirls](Motion& motion, const Cast& cast) {
                    auto& cake = cast.target<Cake>();
                    auto& bag = cast.item<PipingBag>();
                    // Half a step on, so that the swirls of rings side by side do not line up.
                    const float offset = 180.0F / static_cast<float>(swirls);
                    const auto onRing = [reach, offset, height = cake.section().height()](float round) {
                      return CakePoint{std::fmod(startAngle + offset + 360 * round, 360.0F), reach, height};
                    };
                    const auto total = static_cast<float>(swirls);
                    std::vector<Node*> piped;
                    for (int index = 0; index < swirls; ++index) {
                      auto swirl = std::make_unique<stage::Picture>("props/swirl");
                      swirl->colour("frosting", bag.food().colour);
                      swirl->setScale(0);
                      piped.push_back(&cake.addTrimming(std::move(swirl), onRing(static_cast<float>(index) / total)));
                    }
                    const auto pipeOn = [&cake, &bag, piped, onRing, total](float t) {
                      float sincePiped = t * (total + 1);
                      for (Node* swirl : piped) {
                        swirl->setScale(swirlSize * ease::backOut(std::clamp(sincePiped-- / 2, 0.0F, 1.0F)));
                      }
                      // The nozzle is the bag's origin.
                      bag.moveTo(cake.toStage()(cake.pointAt(onRing(t)) + Point{0, -8}));
                    };
                    motion.during(0, 1, pipeOn, ease::linear);
                  }};
  return ring >> goHome();
}

}  // namespace kitchen
