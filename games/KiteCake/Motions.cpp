#include "games/KiteCake/Motions.h"

#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/worktop/Worktop.h"

namespace kite {

using namespace kitchen;

Move priseThePanOff() {
  const Move underTheRim{10, [](Motion& motion, const Cast& cast) {
                           Thing& knife = cast.item();
                           Thing& rack = cast.target();
                           // The cake lies on the rack, and the pan on the cake.
                           Thing& cake = rack.guests().empty() ? rack : *rack.guests().front();
                           const Rect onStage = cake.toStage()(cake.drawnBox());
                           cast.worktop.lift(knife);
                           const Point rim{onStage.x + onStage.width * 0.9F, onStage.y + onStage.height * 0.45F};
                           motion.glide(0, 0.7F, knife, Pose::of(knife).turned(-10).pinned(knife.point("tip"), rim),
                                        14);
                           motion.glide(0.7F, 1, knife, Pose::of(knife).turned(-22).pinned(knife.point("tip"), rim));
                         }};
  return underTheRim >> (liftThePan() + (pause(4) >> goHome()));
}

}  // namespace kite
