#include "games/VedazadEdizorIrur/Moves.h"

#include "kitchen/props/Vessel.h"

namespace pumpkin {

using namespace kitchen;

Move churnTo(Food result, float level, int ticks) {
  return {ticks, [result, level](Motion& motion, const Cast& cast) {
            auto& vessel = cast.target<Vessel>();
            const Food from = vessel.food();
            const float fromLevel = vessel.level();
            motion.during(0, 1, [&vessel, from, result, fromLevel, level](float t) {
              vessel.blendFood(from, result, t);
              vessel.mixIn(t);
              vessel.setLevel(fromLevel + (level - fromLevel) * t);
            });
            for (int shake = 0; shake < 3; ++shake) {
              const float start = static_cast<float>(shake) / 3;
              motion.perform(start, start + 1.0F / 3, nudge(), cast);
            }
          }};
}

Move pressFlat() {
  return {18, [](Motion& motion, const Cast& cast) {
            auto& pan = cast.target<Vessel>();
            const float from = pan.level();
            motion.during(0, 1, [&pan, from](float t) { pan.setLevel(from - 0.08F * t); });
            motion.perform(0, 0.5, nudge(), cast);
            motion.perform(0.5, 1, nudge(), cast);
          }};
}

}  // namespace pumpkin
