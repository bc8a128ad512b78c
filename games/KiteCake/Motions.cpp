/*
 * Builds the moves for the spatula and the knife of the kite cake. Each move is a length with a
 * function that, given the cast, lays out glides and timed changes on a motion, with times running
 * from 0 to 1 within the move. Positions are worked out on the stage through bladeAt and inBowl,
 * so they follow wherever the bowl stands.
 */
#include "games/KiteCake/Motions.h"

#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/props/Spatula.h"
#include "kitchen/props/Vessel.h"
#include "kitchen/worktop/Worktop.h"

namespace kite {

using namespace kitchen;

namespace {

// The spatula is placed by its blade: the pose is turned first and then shifted until the point
// "blade" lies at `onStage`, so a change of angle leaves the blade where it was aimed.
Pose bladeAt(const Thing& spatula, Point onStage, float degrees) {
  return Pose::of(spatula).turned(degrees).pinned(spatula.point("blade"), onStage);
}

Point inBowl(const Vessel& bowl, Point spot) { return bowl.toStage()(bowl.onSurface(spot)); }

}  // namespace

Move dipSpatula() {
  return {8, [](Motion& motion, const Cast& cast) {
            Thing& spatula = cast.item();
            auto& bowl = cast.target<Vessel>();
            cast.worktop.lift(spatula);
            motion.glide(0, 0.6F, spatula, bladeAt(spatula, inBowl(bowl, {0.3F, -0.2F}) + Point{0, -30}, -40), 12);
            motion.glide(0.6F, 1, spatula, bladeAt(spatula, inBowl(bowl, {0.3F, -0.2F}), -52));
            // It stands in the bowl, and is seen there on the card.
            motion.at(1, [&spatula, &bowl, &worktop = cast.worktop] { worktop.setInto(spatula, bowl); });
          }};
}

Move scrapeInto(float upTo) {
  return {14, [upTo](Motion& motion, const Cast& cast) {
            auto& spatula = cast.item<Spatula>();
            auto& bowl = cast.target<Vessel>();
            const Point middle = inBowl(bowl, {0.1F, -0.2F});
            cast.worktop.lift(spatula);
            motion.glide(0, 0.3F, spatula, bladeAt(spatula, middle + Point{6, -24}, -40), 12);
            // The bowl gets its food at level 0 before the level starts to rise, so the rise shows
            // the spatula's frosting.
            motion.at(0.3F, [&bowl, &spatula] { bowl.fill(whipped(spatula.frosting()), 0); });
            // The blade is wiped on the rim as it comes out.
            motion.glide(0.3F, 0.75F, spatula, bladeAt(spatula, middle, -60));
            // The load is read once, before it changes. With a load of 1 and `upTo` 0.8, halfway
            // through the spatula holds 0.5 and the bowl stands at 0.4; reading the load afresh at
            // each tick would shrink it much too fast.
            motion.during(0.3F, 0.75F, [&spatula, &bowl, upTo, load = spatula.load()](float t) {
              spatula.setLoad(load * (1 - t), spatula.frosting());
              bowl.setLevel(upTo * t);
            });
            motion.glide(0.75F, 1, spatula, bladeAt(spatula, middle + Point{-14, -56}, -24));
          }};
}

Move stirWithSpatula(Food result) {
  const Move stir{30, [result](Motion& motion, const Cast& cast) {
                    Thing& spatula = cast.item();
                    auto& bowl = cast.target<Vessel>();
                    cast.worktop.lift(spatula);
                    // The starting food is kept in `from`, so each tick blends from the same
                    // colour and not from the last blend.
                    motion.during(0.1F, 0.8F, [&bowl, from = bowl.food(), result](float t) {
                      bowl.blendFood(from, result, t);
                      bowl.mixIn(t);
                    });
                    motion.during(
                        0, 1,
                        [&spatula, &bowl](float t) {
                          // 6π is three full turns. At t = 1/12 the angle is π/2, the spot is
                          // {0.5, 0} and the blade tilts to -50 degrees. Linear easing keeps the
                          // turning even.
                          const float angle = 6 * stage::pi * t;
                          const Point spot{0.5F * std::sin(angle), -0.4F * std::cos(angle)};
                          bladeAt(spatula, inBowl(bowl, spot), -55 + 10 * spot.x).applyTo(spatula);
                        },
                        ease::linear);
                  }};
  return stir >> goHome();
}

Move priseThePanOff() {
  const Move underTheRim{10, [](Motion& motion, const Cast& cast) {
                           Thing& knife = cast.item();
                           Thing& rack = cast.target();
                           // The cake lies on the rack, and the pan on the cake.
                           Thing& cake = rack.guests().empty() ? rack : *rack.guests().front();
                           const Rect onStage = cake.toStage()(cake.drawnBox());
                           cast.worktop.lift(knife);
                           // For a box at {100, 300} that is 200 wide and 100 high, the rim point
                           // is {280, 345}. Both glides pin the tip there, so in the second the
                           // knife only tilts about its tip.
                           const Point rim{onStage.x + onStage.width * 0.9F, onStage.y + onStage.height * 0.45F};
                           motion.glide(0, 0.7F, knife, Pose::of(knife).turned(-10).pinned(knife.point("tip"), rim),
                                        14);
                           motion.glide(0.7F, 1, knife, Pose::of(knife).turned(-22).pinned(knife.point("tip"), rim));
                         }};
  // The inner brackets are needed because + binds tighter than >>. Without them the knife would
  // wait for the pan to be off before going home, instead of leaving after a pause of 4.
  return underTheRim >> (liftThePan() + (pause(4) >> goHome()));
}

}  // namespace kite
