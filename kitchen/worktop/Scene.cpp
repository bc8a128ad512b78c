/*
 * Builds the move that rearranges the worktop into a scene. The plan looks at the things only when
 * the motion starts, and sorts them into those that leave, arrive, stay or glide. It reads the
 * scene's spots at that time, so the scene must outlive the move.
 */
#include "kitchen/worktop/Scene.h"

#include <algorithm>

namespace kitchen {
namespace {

/// A little more than the view, so that shadows are out of sight too.
constexpr Point slide{stage::view.width + 40, 0};

void slideOff(Motion& motion, Thing& thing) {
  const Pose start = Pose::of(thing);
  motion.glide(0, 1, thing, start.moved(slide * -1));
  // Once hidden, it gets its old pose back, so that a later scene that names no pose brings it on
  // there.
  motion.at(1, [&thing, start] {
    thing.visible = false;
    start.applyTo(thing);
  });
}

void slideOn(Motion& motion, Worktop& worktop, Thing& thing, Pose goal) {
  // Set down first so that the pose applies in the worktop's own layer, and again because the
  // depth follows from the new place.
  worktop.setDown(thing);
  goal.moved(slide).applyTo(thing);
  worktop.setDown(thing);
  thing.visible = true;
  thing.alpha = 1;
  motion.glide(0, 1, thing, goal);
}

}  // namespace

Move Scene::change(int ticks) const {
  return {ticks, [this](Motion& motion, const Cast& cast) {
            Worktop& worktop = cast.worktop;
            for (Thing* thing : worktop.thingsInSight()) {
              if (std::ranges::find(spots_, thing, &Spot::thing) == spots_.end()) slideOff(motion, *thing);
            }
            for (const Spot& spot : spots_) {
              Thing& thing = *spot.thing;
              const Pose goal = spot.pose.value_or(Pose::of(thing.toStage()));
              if (!shown(thing)) {
                slideOn(motion, worktop, thing, goal);
                continue;
              }
              if (!spot.pose) {
                worktop.setDown(thing);
                continue;
              }
              // A cloth stays beneath what slides off it.
              if (!thing.liesFlat || thing.holder()) worktop.lift(thing);
              // Lifting took the shadow away, but this thing slides along the worktop.
              thing.setShadow(1);
              motion.glide(0, 1, thing, goal);
              motion.at(1, [&] { worktop.setDown(thing); });
            }
          }};
}

}  // namespace kitchen
