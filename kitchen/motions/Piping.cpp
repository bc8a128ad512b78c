/*
 * Opens and ties a piping bag, draws a picture with it and lets the result set. pipe() hangs the
 * shape on the spot and shares out the time between its layers, and pipePart() leads the nozzle
 * while one layer grows. letSet() later finds the shapes as guests of the target's guests, and
 * takes off the tint that pipe() gave them.
 */
#include "kitchen/motions/Piping.h"

#include "kitchen/effects/Spray.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/PipingBag.h"

namespace kitchen {
namespace {

constexpr float tilt = 22;

/// The nozzle goes out from the root, round the part and back, while the part swells.
void pipePart(Motion& motion, float from, float to, Thing& bag, Thing& shape, Node& part) {
  const Point root = shape.point("root");
  const Point out = part.localBox().centre() - root;
  part.pivot = root;
  // Done at set-up, so layers that still wait for their turn stay unseen.
  part.setScale(0);
  const auto loop = [&bag, &shape, &part, root, out](float t) {
    part.setScale(ease::quadOut(t));
    const float angle = 2 * stage::pi * t;
    // A loop that starts and ends at the root: a quarter through, the nozzle is 0.7 of the way to
    // the part's middle and half that distance's full length to one side, and at half time it is
    // 1.4 times as far out as the middle.
    const Point nozzle = root + out * (0.7F * (1 - std::cos(angle))) + Point{-out.y, out.x} * (0.5F * std::sin(angle));
    Pose::of(bag).pinned(bag.point("nozzle"), shape.toStage()(nozzle)).applyTo(bag);
    const float squeeze = 0.1F * std::sin(stage::pi * t);
    bag.scaleX *= 1 - squeeze;
  };
  motion.during(from, to, loop, ease::linear);
}

}  // namespace

Move openBag() {
  return {8, [](Motion& motion, const Cast& cast) {
            motion.during(0, 1, [&bag = cast.target<PipingBag>()](float t) { bag.setOpened(t); });
          }};
}

Move tieBag() {
  return {8, [](Motion& motion, const Cast& cast) {
            motion.during(0, 1, [&bag = cast.target<PipingBag>()](float t) { bag.setTied(t); });
          }};
}

Move pipe(std::string picture, Colour whileWet) {
  return {24, [picture = std::move(picture), whileWet](Motion& motion, const Cast& cast) {
            constexpr float starts = 0.12F;
            constexpr float ends = 0.88F;
            auto& bag = cast.item<PipingBag>();
            auto& spot = cast.target<MarkedSpot>();
            Thing& shape = spot.hold("piped", std::make_unique<Thing>(picture));
            shape.colour("frosting", bag.food().colour).tint = whileWet;

            cast.worktop.lift(bag);
            const Point root = shape.toStage()(shape.point("root"));
            const Pose overRoot = Pose::of(bag).turned(tilt).pinned(bag.point("nozzle"), root);
            motion.glide(0, starts, bag, overRoot);
            std::vector<Node*> parts;
            for (const auto& child : shape.children()) {
              if (child.get() != &shape.seat()) parts.push_back(child.get());
            }
            // With four layers the turns begin at 0.12, 0.31, 0.5 and 0.69, and the last ends at
            // 0.88.
            const auto turnOf = [&](size_t part) {
              return blend(starts, ends, static_cast<float>(part) / static_cast<float>(parts.size()));
            };
            for (size_t i = 0; i < parts.size(); ++i) pipePart(motion, turnOf(i), turnOf(i + 1), bag, shape, *parts[i]);
            motion.change(turnOf(parts.size() - 1), 1, spot.guide().alpha, 0);
            motion.glide(ends, 1, bag, overRoot.moved({8, -24}));
          }};
}

Move letSet() {
  return {20, [](Motion& motion, const Cast& cast) {
            const std::vector<Thing*> spots = cast.target().guests();
            // The starts are spread over the first half, and each fade takes half the move: with
            // four spots they begin at 0, 0.125, 0.25 and 0.375.
            const float share = 0.5F / static_cast<float>(spots.size());
            float start = 0;
            for (const Thing* spot : spots) {
              for (Thing* shape : spot->guests()) {
                motion.change(start, start + 0.5F, shape->tint, palette::white);
                sparkle(motion, start + 0.1F, start + 0.6F, cast.worktop, shape->box());
              }
              start += share;
            }
          }};
}

}  // namespace kitchen
