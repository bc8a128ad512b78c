#include "games/DarkChocolateCake/Topping.h"

#include "kitchen/motions/Handling.h"

namespace darkchocolate {

using namespace kitchen;

Move putOnAt(Point offset, float turn) {
  const Move landing = putIn();
  return {landing.ticks + 6, [landing, offset, turn](Motion& motion, const Cast& cast) {
            constexpr float landed = 0.75F;
            motion.perform(0, landed, landing, cast);
            Thing& item = cast.item();
            // Read where it landed only once it is there: until then it is on its way.
            motion.during(landed, 1, [&item, offset, turn, from = std::optional<Pose>{}](float t) mutable {
              if (!from) from = Pose::of(item);
              Pose pose = *from;
              pose.x += offset.x * t;
              pose.y += offset.y * t;
              pose.rotation += turn * t;
              pose.applyTo(item);
            });
            // Over the frosting, which is drawn over all that stands in the cake's seat.
            motion.at(1, [&item] {
              Node& seat = *item.parent();
              Node& cake = *seat.parent();
              const Pose inCake = Pose::of(seat.toParent() * item.toParent());
              cake.add(item.detach());
              inCake.applyTo(item);
            });
          }};
}

}  // namespace darkchocolate
