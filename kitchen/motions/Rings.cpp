#include "kitchen/motions/Rings.h"

#include <algorithm>
#include <cmath>

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/PipingBag.h"
#include "stage/Picture.h"

namespace kitchen {

SwirlPath SwirlPath::ringOnTop(float reach, int swirls) {
  const float step = 360.0F / static_cast<float>(swirls);
  // Half a step on, so that the swirls of rings side by side do not line up.
  return {.reach = reach, .swirls = swirls, .first = back + step / 2, .step = step};
}

CakePoint SwirlPath::along(const Cake& cake, float t) const {
  return {std::fmod(first + step * static_cast<float>(swirls) * t + 720, 360.0F), reach,
          height < 0 ? cake.section().height() : height};
}

std::vector<Node*> laySwirls(Cake& cake, const SwirlPath& path, Colour frosting) {
  std::vector<Node*> laid;
  for (int index = 0; index < path.swirls; ++index) {
    auto swirl = std::make_unique<stage::Picture>("props/swirl");
    swirl->colour("frosting", frosting);
    swirl->setScale(0);
    laid.push_back(&cake.addTrimming(std::move(swirl),
                                     path.along(cake, static_cast<float>(index) / static_cast<float>(path.swirls))));
  }
  return laid;
}

Move pipeSwirls(SwirlPath path) {
  const auto plan = [path](Motion& motion, const Cast& cast) {
    auto& cake = cast.target<Cake>();
    auto& bag = cast.item<PipingBag>();
    const auto total = static_cast<float>(path.swirls);
    std::vector<Node*> piped = laySwirls(cake, path, bag.food().colour);
    const auto pipeOn = [&cake, &bag, piped, path, total](float t) {
      float sincePiped = t * (total + 1);
      for (Node* swirl : piped) {
        swirl->setScale(path.swirlSize * ease::backOut(std::clamp(sincePiped-- / 2, 0.0F, 1.0F)));
      }
      // The nozzle is the bag's origin.
      bag.moveTo(cake.toStage()(cake.pointAt(path.along(cake, std::min(t, 1 - 1 / total))) + Point{0, -8}));
    };
    motion.during(0, 1, pipeOn, ease::linear);
  };
  return Move{36, plan} >> goHome();
}

}  // namespace kitchen
