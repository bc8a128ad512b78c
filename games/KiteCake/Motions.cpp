#include "games/KiteCake/Motions.h"

#include "kitchen/effects/Spray.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/worktop/Worktop.h"

namespace kite {

using namespace kitchen;

Move smoothTheTop() {
  const Move across{18, [](Motion& motion, const Cast& cast) {
                      Thing& knife = cast.item();
                      Thing& rack = cast.target();
                      // The cake lies on the rack.
                      Thing& cake = rack.guests().empty() ? rack : *rack.guests().front();
                      const Rect onStage = cake.toStage()(cake.drawnBox());
                      cast.worktop.lift(knife);
                      const auto bladeAt = [&knife, &onStage](float across) {
                        return Pose::of(knife).turned(-8).pinned(knife.point("tip"),
                                                                 {onStage.x + across * onStage.width, onStage.y + 6});
                      };
                      motion.glide(0, 0.25F, knife, bladeAt(0.85F), 16);
                      motion.glide(0.25F, 0.55F, knife, bladeAt(0.2F));
                      motion.glide(0.55F, 0.85F, knife, bladeAt(0.8F));
                      sparkle(motion, 0.5F, 1, cast.worktop, onStage);
                    }};
  return across >> goHome();
}

}  // namespace kite
