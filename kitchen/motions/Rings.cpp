#include "kitchen/motions/Rings.h"

#include <algorithm>
#include <cmath>

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/PipingBag.h"
#include "stage/Picture.h"

namespace kitchen {

SwirlPath SwirlPath::ringOnTop(float reach, int swirls) {
  constexpr float back = 282;
  const float step = 360.0F / static_cast<float>(swirls);
  // Half a step on, so that the swirls of rings side by side do not line up.
  return {.reach = reach, .swirls = swirls, .first = back + step / 2, .step = step};
}

Move pipeSwirls(SwirlPath path) {
  const Move piping{
      36, [path](Motion& motion, const Cast& cast) {
        auto& cake = cast.target<Cake>();
        auto& bag = cast.item<PipingBag>();
        const float height = path.height < 0 ? cake.section().height() : path.height;
        const auto total = static_cast<float>(path.swirls);
        // From 0, the first swirl, to 1, just past the last.
        const auto along = [path, height, total](float t) {
          return CakePoint{std::fmod(path.first + path.step * total * t + 720, 360.0F), path.reach, height};
        };
        std::vector<Node*> piped;
        for (int index = 0; index < path.swirls; ++index) {
          auto swirl = std::make_unique<stage::Picture>("props/swirl");
          swirl->colour("frosting", bag.food().colour);
          swirl->setScale(0);
          piped.push_back(&cake.addTrimming(std::move(swirl), along(static_cast<float>(index) / total)));
        }
        const auto pipeOn = [&cake, &bag, piped, along, total, size = path.swirlSize](float t) {
          float sincePiped = t * (total + 1);
          for (Node* swirl : piped) {
            swirl->setScale(size * ease::backOut(std::clamp(sincePiped-- / 2, 0.0F, 1.0F)));
          }
          // The nozzle is the bag's origin.
          bag.moveTo(cake.toStage()(cake.pointAt(along(std::min(t, 1 - 1 / total))) + Point{0, -8}));
        };
        motion.during(0, 1, pipeOn, ease::linear);
      }};
  return piping >> goHome();
}

}  // namespace kitchen
