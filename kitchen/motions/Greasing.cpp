/*
 * Three moves that ready a pan: each lifts its item, works out how far a hand reaches inside the
 * mouth of the pan, and schedules glides over fractions 0 to 1 of its own length. The look of the
 * pan is driven by a value that runs beside the hand's path, so the shine or the dusting grows
 * with time and not with where the item is. Steps that run later hold references to the props and
 * copies of the local values.
 */
#include "kitchen/motions/Greasing.h"

#include <cmath>
#include <numbers>

#include "kitchen/effects/Spray.h"
#include "kitchen/props/CakePan.h"
#include "kitchen/props/Ingredient.h"

namespace kitchen {
namespace {

/// The middle of the pan's bottom, and how far round it a hand reaches, on the stage.
struct Inside {
  Point middle;
  Point reach;
};

// Both reaches are fractions of the pan's mouth as it lies on the stage, so the path shrinks with
// the pan: a mouth 200 wide and 100 high gives 68 to either side and 30 up and down.
Inside insideOf(const CakePan& pan) {
  const Rect mouth = pan.toStage()(pan.mouth());
  return {mouth.centre(), {mouth.width * 0.34F, mouth.height * 0.3F}};
}

}  // namespace

Move grease() {
  return {
      26, [](Motion& motion, const Cast& cast) {
        Thing& butter = cast.item();
        auto& pan = cast.target<CakePan>();
        cast.worktop.lift(butter);
        const Inside inside = insideOf(pan);
        const Pose start = Pose::of(butter).turned(0);
        const Point grip = butter.grip();
        // By value: the rub runs on long after this set-up has returned.
        const auto at = [inside, start, grip](float angle) {
          const Point spot = inside.middle + Point{inside.reach.x * std::cos(angle), inside.reach.y * std::sin(angle)};
          return start.pinned(grip, spot);
        };
        // The glide ends at angle pi, the left end of the oval, which is where the rub takes over:
        // its angle runs from pi to -3 pi, so it ends on the left again.
        motion.glide(0, 0.2F, butter, at(std::numbers::pi_v<float>), 16);
        // Twice round, against the clock as a right hand goes.
        motion.during(
            0.2F, 0.85F, [&butter, at](float t) { at(std::numbers::pi_v<float> * (1 - 4 * t)).applyTo(butter); },
            ease::linear);
        motion.during(0.2F, 0.85F, [&pan](float t) { pan.setGreased(t); });
        motion.change(0.5F, 1, butter.scaleY, butter.scaleY * 0.35F);
        motion.change(0.75F, 1, butter.alpha, 0);
        motion.at(1, [&butter] { butter.visible = false; });
      }};
}

Move dust() {
  return {24, [](Motion& motion, const Cast& cast) {
            auto& spoon = cast.item<Ingredient>();
            auto& pan = cast.target<CakePan>();
            cast.worktop.lift(spoon);
            const Inside inside = insideOf(pan);
            const Point tip = spoon.point("tip");
            const Point over = inside.middle - Point{0, 40};
            const Pose level = Pose::of(spoon).turned(0).pinned(tip, over);
            motion.glide(0, 0.25F, spoon, level, 10);
            // Tipped, then tapped twice, so that the flour goes all over.
            const Pose tipped = level.turned(-55).pinned(tip, over);
            motion.glide(0.25F, 0.4F, spoon, tipped);
            // Each tap is followed by a pause, 0.58 to 0.66 and 0.74 to 0.82. Both are measured
            // from the tipped pose, so the second crosses the whole way from left to right.
            motion.glide(0.5F, 0.58F, spoon, tipped.moved({-inside.reach.x * 0.5F, 4}));
            motion.glide(0.66F, 0.74F, spoon, tipped.moved({inside.reach.x * 0.5F, 4}));
            motion.glide(0.82F, 1, spoon, level);
            // A spoon without a layer of this name just has nothing to empty.
            if (Node* portion = spoon.find("portion")) motion.change(0.3F, 0.75F, portion->alpha, 0);
            spray(motion, 0.3F, 0.85F, cast.worktop,
                  {.picture = "effects/dust",
                   .colour = spoon.food.colour,
                   .from = Rect::around(over, inside.reach.x, 10),
                   .count = 14,
                   .reach = {inside.reach.x * 0.5F, -34},
                   .falls = false,
                   .life = 0.4F});
            motion.during(0.35F, 0.9F, [&pan](float t) { pan.setDusted(t); });
          }};
}

Move sprayOil(int bursts) {
  return {30, [bursts](Motion& motion, const Cast& cast) {
            auto& can = cast.item<Ingredient>();
            auto& pan = cast.target<CakePan>();
            cast.worktop.lift(can);
            const Inside inside = insideOf(pan);
            const Point spout = can.point("spout");
            const float height = inside.reach.y + 30;
            // Called during the set-up alone, so it may refer to the locals; the glides get
            // finished poses.
            const auto over = [&](float across) {
              // Nearly upside down, the nozzle pointing into the pan.
              return Pose::of(can).turned(-140).pinned(spout, inside.middle + Point{across, -height});
            };
            motion.glide(0, 0.1F, can, over(-inside.reach.x), 10);
            // Swept from the near rim to the far one, a puff at each step, each puff settling where it was aimed.
            const float step = 0.85F / static_cast<float>(bursts);
            for (int burst = 0; burst < bursts; ++burst) {
              const float start = 0.1F + step * static_cast<float>(burst);
              // Aims at the middle of each of the equal strips: with four bursts these lie at
              // -0.75, -0.25, 0.25 and 0.75 of the reach, and the bursts start at 0.1, 0.3125,
              // 0.525 and 0.7375.
              const float across = -inside.reach.x +
                                   2 * inside.reach.x * (static_cast<float>(burst) + 0.5F) / static_cast<float>(bursts);
              motion.glide(start, start + step * 0.8F, can, over(across));
              spray(motion, start, start + step, cast.worktop,
                    {.picture = "effects/dust",
                     .colour = can.food.colour,
                     .from = Rect::around(inside.middle + Point{across + 6, -height + 8}, 6, 4),
                     .count = 10,
                     .reach = {16, -height * 0.8F},
                     .falls = false,
                     .life = 0.8F,
                     .scale = 1.3F});
            }
            motion.during(0.1F, 0.95F, [&pan](float t) { pan.setGreased(t); });
          }};
}

}  // namespace kitchen
