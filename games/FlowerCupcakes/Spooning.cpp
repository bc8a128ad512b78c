/*
 * Builds the spatula and the moves that carry batter with it, by chaining smaller kitchen moves.
 */
#include "games/FlowerCupcakes/Spooning.h"

#include <algorithm>

#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Vessel.h"

namespace flower {

using namespace kitchen;

std::unique_ptr<Ingredient> spatula() { return std::make_unique<Ingredient>("FlowerCupcakes/spatula", Food{}, 42); }

// The goal is worked out when the move plays, from the level at that time: a step of 0.45 takes a
// vessel from 0.45 to 0.9, and `full` caps it there.
Move spoonInto(float step, float full) {
  return {14, [step, full](Motion& motion, const Cast& cast) {
            const auto& vessel = cast.target<Vessel>();
            const float goal = std::min(vessel.level() + step, full);
            motion.perform(0, 1, pour({.upTo = goal, .amount = 0.55F, .ticks = 10, .afterwards = backToHand()}), cast);
          }};
}

Move loadSpoon() { return dipSpoon() >> scoop() >> backToHand(); }

Move scoopOut(float step) {
  // Lowers the level alongside the scoop, from the level found as it begins, and stops at zero:
  // 0.9 less 0.07 ends at 0.83.
  const Move lower{3, [step](Motion& motion, const Cast& cast) {
                     auto& vessel = cast.target<Vessel>();
                     motion.beginning(0, 1, [&vessel, step]() -> Motion::Poser {
                       return [&vessel, from = vessel.level(), step](float t) {
                         vessel.setLevel(blend(from, std::max(from - step, 0.0F), t));
                       };
                     });
                   }};
  return dipSpoon() >> (scoop() + lower) >> backToHand();
}

}  // namespace flower
