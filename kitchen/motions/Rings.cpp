/*
 * Pipes frosting swirls round a cake. Each plan first lays its swirls on the cake at scale 0, then
 * moves the bag and grows the swirls from the same progress value, so that the two keep in step.
 * `SwirlPath::along` gives both the swirls' places and the nozzle's, which keeps the bag above the
 * ring it pipes. The moves for a whole path or ring send the bag home afterwards; the one for part
 * of a ring leaves it raised.
 */
#include "kitchen/motions/Rings.h"

#include <algorithm>
#include <cmath>

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/PipingBag.h"
#include "kitchen/props/Vessel.h"
#include "stage/Picture.h"

namespace kitchen {
namespace {

/// As `t` goes from 0 to 1 the swirls grow to `size` one after another, each over two swirls' time.
void growInTurn(const std::vector<Node*>& swirls, float t, float size = 1) {
  // The extra one lets the last swirl finish: with 12 swirls this ends at 13, and the last, which
  // starts at 11, has had its two.
  float sincePiped = t * static_cast<float>(swirls.size() + 1);
  for (Node* swirl : swirls) swirl->setScale(size * ease::backOut(std::clamp(sincePiped-- / 2, 0.0F, 1.0F)));
}

}  // namespace

SwirlPath SwirlPath::ringOnTop(float reach, int swirls) {
  const float step = 360.0F / static_cast<float>(swirls);
  // Half a step on, so that the swirls of rings side by side do not line up.
  return {.reach = reach, .swirls = swirls, .first = back + step / 2, .step = step};
}

CakePoint SwirlPath::along(const Cake& cake, float t) const {
  // `fmod` keeps the sign of its first argument, so 720 is added to bring angles as low as -720
  // into the range from 0 to 360.
  return {std::fmod(first + step * static_cast<float>(swirls) * t + 720, 360.0F), reach,
          height < 0 ? cake.section().height() : height};
}

// The cake takes the swirls over; the pointers returned are in piping order and hold only as long
// as the swirls exist.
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
    // The nozzle stops over the last swirl, at 11/12 of the path for 12 swirls, while the growing
    // goes on to t = 1.
    const auto pipeOn = [&cake, &bag, piped, path, total](float t) {
      growInTurn(piped, t, path.swirlSize);
      // The nozzle is the bag's origin.
      bag.moveTo(cake.toStage()(cake.pointAt(path.along(cake, std::min(t, 1 - 1 / total))) + Point{0, -8}));
    };
    motion.during(0, 1, pipeOn, ease::linear);
  };
  return Move{36, plan} >> goHome();
}

Move pipeSwirls(int count) {
  const auto plan = [count](Motion& motion, const Cast& cast) {
    auto& bag = cast.item<Vessel>();
    auto& cake = cast.target<Cake>();
    const auto total = static_cast<float>(count);
    const SwirlPath ring{.swirls = count, .first = SwirlPath::back, .step = 360 / total};
    const auto onRim = [&cake, ring](float round) { return ring.along(cake, round); };
    std::vector<Node*> swirls = laySwirls(cake, ring, bag.food().colour);
    constexpr float starts = 0.15F;
    constexpr float ends = 0.9F;
    const auto nozzleAt = [&cake, onRim](float t) { return cake.toStage()(cake.pointAt(onRim(t)) + Point{0, -26}); };
    cast.worktop.lift(bag);
    motion.glide(0, starts, bag, Pose::of(bag).moved(nozzleAt(0) - bag.position()));
    motion.during(
        starts, ends,
        [&bag, swirls, nozzleAt](float t) {
          bag.moveTo(nozzleAt(t));
          growInTurn(swirls, t);
        },
        ease::linear);
    // The level is read as the plan is made, so the bag ends with 30% of what it held then.
    motion.at(ends, [&bag, level = bag.level()] { bag.setLevel(level * 0.3F); });
  };
  return Move{30, plan} >> goHome();
}

Move pipeSwirls(int first, int count, int ring) {
  const auto plan = [=](Motion& motion, const Cast& cast) {
    auto& bag = cast.item<PipingBag>();
    auto& cake = cast.target<Cake>();
    const float step = 360 / static_cast<float>(ring);
    // With `first` 3, `count` 4 and `ring` 12 the step is 30, and the swirls stand at 12, 42, 72
    // and 102 degrees.
    const SwirlPath part{.swirls = count, .first = SwirlPath::back + step * static_cast<float>(first), .step = step};
    std::vector<Node*> swirls = laySwirls(cake, part, bag.food().colour);
    cast.worktop.lift(bag);
    const auto nozzleAt = [&cake, &bag, part, count](float t) {
      // From the first swirl to the last.
      const float along = t * static_cast<float>(count - 1) / static_cast<float>(count);
      const Point above = cake.toStage()(cake.pointAt(part.along(cake, along))) + Point{0, -14};
      return Pose::of(bag).turned(18).pinned(bag.point("nozzle"), above);
    };
    motion.glide(0, 0.15F, bag, nozzleAt(0));
    motion.during(0.15F, 0.9F, [&bag, nozzleAt, swirls](float t) {
      nozzleAt(t).applyTo(bag);
      // The half lets the last swirl finish before the sweep ends: of 4 swirls, the last is full
      // at t = 0.875.
      float sincePiped = t * static_cast<float>(swirls.size()) + 0.5F;
      for (Node* swirl : swirls) swirl->setScale(ease::backOut(std::clamp(sincePiped--, 0.0F, 1.0F)));
    });
    motion.glide(0.9F, 1, bag, nozzleAt(1).moved({0, -40}));
  };
  return {8 + 5 * count, plan};
}

}  // namespace kitchen
