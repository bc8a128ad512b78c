/*
 * Makes the moves for greasing a pan and for halving a baked cake. Both take their things from the
 * cast, so they work for whichever pan or rack is the target.
 */
#include "games/DarkChocolateCake/Pans.h"

#include "kitchen/motions/Assembling.h"
#include "kitchen/props/CakePan.h"
#include "kitchen/worktop/Worktop.h"

namespace darkchocolate {

using namespace kitchen;

Move sprayPan(std::function<int(const Thing& pan)> puffs, std::function<void()> puff) {
  return {30, [puffsFor = std::move(puffs), puff = std::move(puff)](Motion& motion, const Cast& cast) {
            Thing& can = cast.item();
            auto& pan = cast.target<CakePan>();
            // Asked once, for this pan, before the spraying starts. With 3 puffs they sound at
            // 0.15, 0.38 and 0.62 of the move; with none the can still sweeps and the pan is still
            // greased.
            const int puffs = puffsFor(pan);
            cast.worktop.lift(can);
            const Rect inside = pan.toStage()(pan.drawnBox());
            // Held above the pan's far rim, tilted towards it, and swept across.
            const Pose start = Pose::of(can).turned(-24).pinned(can.grip(), {inside.x + 20, inside.y - 30});
            motion.glide(0, 0.15F, can, start, 10);
            motion.during(0.15F, 0.9F, [&can, start, inside](float t) {
              start.pinned(can.grip(), {inside.x + 20 + (inside.width - 40) * t, inside.y - 30}).applyTo(can);
            });
            motion.during(0.15F, 0.9F, [&pan](float t) { pan.setGreased(t); });
            for (int burst = 0; burst < puffs; ++burst) {
              motion.at(0.15F + 0.7F * static_cast<float>(burst) / static_cast<float>(puffs), puff);
            }
          }};
}

Move cutInTwo() {
  return {36, [](Motion& motion, const Cast& cast) {
            Thing& rack = cast.target();
            motion.perform(0, 0.85F, splitInTwo(rack.name), cast);
            motion.at(1, [&rack] {
              // Each half a narrow round, apart from the other.
              const std::vector<Thing*> halves = rack.guests();
              float side = -1;
              for (Thing* half : halves) {
                if (!half->visible) continue;
                half->scaleX *= 0.5F;
                half->x += 50 * side;
                side = -side;
              }
            });
          }};
}

}  // namespace darkchocolate
