#include "kitchen/motions/Frosting.h"

#include <algorithm>

#include "kitchen/props/Cake.h"
#include "kitchen/props/Spatula.h"
#include "kitchen/props/Vessel.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

// How the spatula is held, in degrees.
constexpr float atEase = -24;
/// On the sides the blade lies flat along the front, its handle a little raised: held upright it would stand over
/// the top and seem to go into the cake.
constexpr float alongTheSide = -8;

/// How far from the middle of the top a blade drawn by hand goes, as it rests on the cream.
constexpr float handReach = 0.6F * CakeLayer::radius;

// The part of a stroke in which the blade is on the cake.
constexpr float touches = 0.16F;
constexpr float leaves = 0.86F;

Pose bladeAt(const Spatula& spatula, Point onStage, float degrees) {
  return Pose::of(spatula).turned(degrees).pinned(spatula.point("blade"), onStage);
}

/// Runs the blade along a path on the stage, using up its load but this part of it, and lifts it off: up from the
/// top, and away to the right from the side, so that it does not cross the cake.
void stroke(Motion& motion, const Cast& cast, bool onTheSide, const std::function<Point(float)>& path,
            float loadLeft = 0) {
  const float degrees = onTheSide ? alongTheSide : atEase;
  auto& spatula = cast.item<Spatula>();
  cast.worktop.lift(spatula);
  motion.glide(0, touches, spatula, bladeAt(spatula, path(0), degrees));
  motion.during(touches, leaves, [&spatula, degrees, path, loadLeft, start = spatula.load()](float t) {
    bladeAt(spatula, path(t), degrees).applyTo(spatula);
    spatula.setLoad(start * blend(1, loadLeft, t), spatula.frosting());
  });
  motion.at(leaves, [&, onTheSide, degrees] {
    const Point off = spatula.toStage()(spatula.point("blade")) + (onTheSide ? Point{40, -10} : Point{0, -40});
    motion.glide(leaves, 1, spatula, bladeAt(spatula, off, degrees));
  });
}

}  // namespace

Move scoopFrosting(float amount) {
  return {8, [amount](Motion& motion, const Cast& cast) {
            auto& spatula = cast.item<Spatula>();
            auto& bowl = cast.target<Vessel>();
            const auto inBowl = [&bowl](Point spot) { return bowl.toStage()(bowl.onSurface(spot)); };
            cast.worktop.lift(spatula);
            motion.glide(0, 0.3, spatula, bladeAt(spatula, inBowl({0.5, -0.5}), -52));
            motion.glide(0.3, 0.7, spatula, bladeAt(spatula, inBowl({-0.3, 0}), atEase), -6, ease::linear);
            motion.glide(0.7, 1, spatula, bladeAt(spatula, inBowl({-0.6, 0}) + Point{-10, -54}, atEase));
            motion.during(0.3, 0.7, [&, amount, level = bowl.level()](float t) {
              spatula.setLoad(t, bowl.food().colour);
              bowl.setLevel(std::max(level - amount * t, 0.0F));
            });
          }};
}

namespace {

/// How far across the coat a point on the stage lies, as the coat's own spread.
float spreadAt(const Coat& coat, Point onStage) {
  const float across = coat.toStage().inverse()(onStage).x / CakeLayer::radius;
  return std::clamp((across + 1.04F) / 2.24F, 0.0F, 1.0F);
}

Move spreading(Coat::Zone zone, float thickness, bool byHand, float loadLeft) {
  return {17, [=](Motion& motion, const Cast& cast) {
            auto& cake = cast.target<Cake>();
            Coat& coat = cake.addCoat(zone, cast.item<Spatula>().frosting());
            coat.alpha = thickness;
            const bool top = zone == Coat::Zone::top;
            auto reached = std::make_shared<float>(0);
            stroke(
                motion, cast, !top,
                [&coat, top, byHand, reached](float t) {
                  const auto& pointer = stage::current().pointer();
                  // Once the blade is on the cake, a finger held down ahead of it draws it on.
                  const float hand = byHand && t > 0 && pointer.down() ? spreadAt(coat, pointer.position()) : 0;
                  *reached = std::max({*reached, t, hand});
                  coat.setSpread(*reached);
                  const float toAndFro = std::sin(*reached * 4 * stage::pi) * (top ? 9.0F : 14.0F);
                  Point blade = coat.edge() + Point{0, toAndFro};
                  // A blade that a finger draws rests at each gate, so over the top it keeps to the cream, inside
                  // the rim, where the coat's edge starts and ends beyond it.
                  if (byHand && top) blade.x = std::clamp(blade.x, -handReach, handReach);
                  return coat.toStage()(blade);
                },
                loadLeft);
          }};
}

}  // namespace

Move spread(Coat::Zone zone, float thickness, float loadLeft) { return spreading(zone, thickness, false, loadLeft); }

Move spreadByHand(Coat::Zone zone, float thickness) { return spreading(zone, thickness, true, 0); }

Move dabSwirls(int count) {
  return {22, [count](Motion& motion, const Cast& cast) {
            auto& cake = cast.target<Cake>();
            // From the back, so that the ring closes out of the way.
            const auto onRim = [height = cake.section().height()](float round) {
              return CakePoint{std::fmod(282 + 360 * round, 360.0F), 0.83F, height};
            };
            std::vector<Node*> swirls;
            const auto total = static_cast<float>(count);
            for (int index = 0; index < count; ++index) {
              auto swirl = std::make_unique<stage::Picture>("props/swirl");
              swirl->colour("frosting", cast.item<Spatula>().frosting());
              swirls.push_back(&cake.addTrimming(std::move(swirl), onRim(static_cast<float>(index) / total)));
            }
            stroke(motion, cast, false, [&cake, swirls, onRim, total](float t) {
              float sinceDab = t * (total + 1);
              for (Node* swirl : swirls) swirl->setScale(ease::backOut(std::clamp(sinceDab-- / 2, 0.0F, 1.0F)));
              return cake.toStage()(cake.pointAt(onRim(t)) + Point{6, -20});
            });
          }};
}

}  // namespace kitchen
