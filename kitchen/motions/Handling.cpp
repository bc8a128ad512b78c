/*
 * Carrying moves, and the wrappers with which moves are put together. The plan in a move looks up
 * its item, target and poses when it is set up, and schedules glides and changes on the Motion.
 * The moves that set something down share carry(), which takes a goal on the stage whether the
 * thing ends on the worktop or in a holder. with() and onto() run another move on a changed copy
 * of the Cast.
 */
#include "kitchen/motions/Handling.h"

#include "kitchen/actions/Tool.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

constexpr int carryTicks = 10;
constexpr float carryArc = 18;

/// Carries the item to a pose on the stage and sets it into the holder, or with no holder onto the worktop.
void carry(Motion& motion, const Cast& cast, Pose goal, Thing* holder) {
  Thing& item = cast.item();
  Worktop& worktop = cast.worktop;
  worktop.lift(item);
  if (!holder) {
    motion.glide(0, 1, item, goal, carryArc);
    motion.during(0.7, 1, [&item](float t) { item.setShadow(t); });
    motion.at(1, [&] { worktop.setDown(item); });
    return;
  }
  // It comes in from above, so that it passes behind the holder's front only once it is over the seat.
  constexpr float above = 26;
  motion.glide(0, 0.6, item, goal.moved({0, -above}));
  // The holder pointer is a parameter and must be copied, as this runs long after carry() has
  // returned.
  motion.at(0.6, [&, holder] { worktop.setInto(item, *holder); });
  // The goal was given on the stage, and is turned into the seat's space for the last stretch.
  motion.glide(0.6, 1, item, Pose::of(holder->seat().toStage().inverse() * goal.transform()));
}

Move fadeLayer(const std::string& layer, float goal, int ticks) {
  const auto plan = [=](Motion& motion, const Cast& cast) {
    Node& part = cast.target().get(layer);
    // A hidden layer starts from nothing, whatever alpha it was left with; one in view fades from
    // the alpha it has.
    if (!part.visible) part.alpha = 0;
    part.visible = true;
    motion.change(0, 1, part.alpha, goal);
  };
  return {ticks, plan, {'.' + layer}};
}

}  // namespace

Move putIn() {
  return {carryTicks, [](Motion& motion, const Cast& cast) {
            Thing& holder = cast.target();
            carry(motion, cast, Pose::of(holder.seat().toStage() * holder.seatFor(cast.item()).transform()), &holder);
          }};
}

Move setDownAt(Pose pose) {
  return {carryTicks, [pose](Motion& motion, const Cast& cast) { carry(motion, cast, pose, nullptr); }};
}

Move goHome() {
  return {carryTicks, [](Motion& motion, const Cast& cast) {
            // Asked for when the move is set up, so it is the home known then; a null holder sends
            // the item to the worktop.
            const Worktop::Home home = cast.worktop.homeOf(cast.item());
            carry(motion, cast, home.pose, home.holder);
          }};
}

Move backToHand() {
  return {4, [](Motion& motion, const Cast& cast) {
            Thing& item = cast.item();
            motion.glide(0, 1, item, Pose::of(item).turned(0).pinned(item.grip(), Tool::usualStart));
          }};
}

Move backToThePointer() {
  return {4, [](Motion& motion, const Cast& cast) {
            Thing& item = cast.item();
            // Read once: the item heads for where the pointer is now and does not follow it.
            const Point pointer = stage::current().pointer().position();
            motion.glide(0, 1, item, Pose::of(item).turned(0).pinned(item.grip(), pointer));
          }};
}

Move leave() {
  return {7, [](Motion& motion, const Cast& cast) {
            Thing& item = cast.item();
            const float away = item.box().centre().x < stage::view.centre().x ? -70 : 70;
            motion.change(0, 1, item.x, item.x + away, ease::quadIn);
            motion.change(0, 1, item.alpha, 0, ease::quadIn);
            motion.at(1, [&item] { item.visible = false; });
          }};
}

Move reveal(const std::string& layer, int ticks) { return fadeLayer(layer, 1, ticks); }

Move conceal(const std::string& layer, int ticks) { return fadeLayer(layer, 0, ticks); }

Move nudge() {
  // Start and goal are the same pose, so the arc of 8 is the whole hop.
  return {6, [](Motion& motion, const Cast& cast) { motion.glide(0, 1, cast.target(), Pose::of(cast.target()), 8); }};
}

Move with(std::string item, const Move& move) {
  const auto plan = [=](Motion& motion, Cast cast) {
    // Changes this plan's own copy, as the Cast comes in by value, so the caller's item stays as
    // it was.
    cast.itemOrNull = &cast.worktop.thing(item);
    motion.perform(0, 1, move, cast);
  };
  return Move{move.ticks, plan, {item}}.naming(move.names);
}

Move onto(std::string target, const Move& move) {
  const auto plan = [=](Motion& motion, Cast cast) {
    cast.part = &cast.worktop.thing<Node>(target);
    cast.targetOrNull = thingAt(*cast.part);
    motion.perform(0, 1, move, cast);
  };
  return Move{move.ticks, plan, {target}}.naming(move.names);
}

Move of(const std::string& thing, const Move& move) { return with(thing, onto(thing, move)); }

Move pause(int ticks) {
  return {ticks, [](Motion&, const Cast&) {}};
}

Move cue(std::function<void(const Cast&)> action) {
  return {0, [action = std::move(action)](Motion&, const Cast& cast) { action(cast); }};
}

}  // namespace kitchen
