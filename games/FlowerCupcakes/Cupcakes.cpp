/*
 * Takes a cupcake through its stages by showing and hiding layers of one liner: batter rises into
 * a dome, the knife swaps the dome for a flat top, and the cutter reveals a cut and a sponge
 * flower. The moves rely on that order and on the layer names set up in cupcakeLiner.
 */
#include "games/FlowerCupcakes/Cupcakes.h"

#include "kitchen/motions/Handling.h"
#include "kitchen/props/MarkedSpot.h"

namespace flower {

using namespace kitchen;

std::unique_ptr<Vessel> cupcakeLiner() {
  auto liner = std::make_unique<Vessel>("FlowerCupcakes/liner");
  liner->layer("dome").visible = false;
  liner->layer("flat").visible = false;
  liner->layer("cut").visible = false;
  // The flower is there from the start, only hidden, so cutting has nothing to create.
  liner->hold("flower", std::make_unique<Thing>("FlowerCupcakes/spongeFlower"), Pose{0, -44, 0.8F}).visible = false;
  return liner;
}

std::unique_ptr<Thing> flowerCutter() { return std::make_unique<Thing>("FlowerCupcakes/cutter"); }

// The array of pointers is copied into the move, so the liners themselves must outlive it.
Move riseInTheOven(const std::array<Vessel*, 6>& cupcakes) {
  return {20, [cupcakes](Motion& motion, const Cast& /*cast*/) {
            for (Vessel* cupcake : cupcakes) {
              Node& dome = cupcake->layer("dome");
              // Starts the dome flat and transparent at the moment it is shown, before the two
              // changes below act on it; backOut carries it slightly past full height before it
              // settles.
              motion.at(0.3F, [&dome] {
                dome.visible = true;
                dome.alpha = 0;
                dome.scaleY = 0.4F;
              });
              motion.change(0.3F, 0.9F, dome.alpha, 1);
              motion.change(0.3F, 1, dome.scaleY, 1, ease::backOut);
            }
          }};
}

Move levelTheTops(const std::array<Vessel*, 6>& cupcakes) {
  return {24, [cupcakes](Motion& motion, const Cast& cast) {
            Thing& knife = cast.item();
            const Rect over = cast.target().box();
            cast.worktop.lift(knife);
            motion.glide(0, 0.2F, knife, Pose::of(knife).turned(-8).pinned(knife.grip(), {over.x + 20, over.y + 40}));
            motion.glide(0.2F, 0.8F, knife,
                         Pose::of(knife).turned(-8).pinned(knife.grip(), {over.x + over.width - 10, over.y + 40}));
            // Tops go at 0.25, 0.34 and so on up to 0.70, within the knife's run from 0.2 to 0.8,
            // so each changes roughly as the blade passes. More cupcakes would need a smaller
            // step.
            float when = 0.25F;
            for (Vessel* cupcake : cupcakes) {
              motion.at(when, [cupcake] {
                cupcake->layer("dome").visible = false;
                cupcake->layer("flat").visible = true;
              });
              when += 0.09F;
            }
            motion.perform(0.8F, 1, goHome(), cast);
          }};
}

Move cutAFlower() {
  return {12, [](Motion& motion, const Cast& cast) {
            Thing& cutter = cast.item();
            Thing& cupcake = cast.target();
            const Point top = cupcake.toStage()(Point{0, -50});
            cast.worktop.lift(cutter);
            motion.glide(0, 0.35F, cutter, Pose::of(cutter).turned(0).pinned(cutter.grip(), top + Point{0, -30}));
            motion.glide(0.35F, 0.6F, cutter, Pose::of(cutter).turned(0).pinned(cutter.grip(), top));
            // Cut and flower appear together, just as the cutter reaches the top after hovering 30
            // above it.
            motion.at(0.6F, [&cupcake] {
              cupcake.layer("cut").visible = true;
              cupcake.seat().get("flower").visible = true;
            });
            motion.perform(0.6F, 1, backToHand(), cast);
          }};
}

}  // namespace flower
