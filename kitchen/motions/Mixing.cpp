/*
 * Turns what is in a vessel into one food. combine() runs the change of toppings, food and level,
 * goRound() leads a tool round the surface, and the moves lay these over each other with a spray
 * and a sparkle. The beating moves take as their vessel whatever holds the mixer, whereas dipping,
 * stirring and fizzing use the target they are given.
 */
#include "kitchen/motions/Mixing.h"

#include <algorithm>

#include "kitchen/effects/Spray.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Vessel.h"

namespace kitchen {
namespace {

constexpr float mixerTilt = -8;

/// 0 at both ends and 1 for most of the time between.
float underWay(float t) { return std::min({1.0F, 7 * t, 7 * (1 - t)}); }

/// Hides what is below the tool's tip, if the vessel has food for it to be in.
void immerse(Thing& tool, const Vessel& vessel) {
  constexpr float deepEnough = 0.08F;
  if (vessel.level() < deepEnough) return tool.mask.reset();
  const stage::Transform standing = tool.toParent();
  const Point tip = standing(tool.point("tip"));
  constexpr float room = 400;
  // The square that stays in view is 400 on a side and ends at the height of the tip. It is laid
  // out in the parent's space and then taken into the tool's, so the cut stays level while the
  // tool leans.
  tool.mask = standing.inverse()(stage::corners({tip.x - room / 2, tip.y - room, room, room}));
}

/// The toppings sink in, and the food turns into the result.
void combine(Motion& motion, Vessel& vessel, Food result, float level) {
  // An empty vessel has no food to start from, so the result rises in its own colour.
  const Food before = vessel.empty() ? result : vessel.food();
  motion.during(0.04, 0.7, [&vessel](float t) { vessel.mixIn(t); });
  motion.during(0.15, 0.9, [&vessel, before, result](float t) { vessel.blendFood(before, result, t); });
  motion.during(0.04, 0.85,
                [&vessel, start = vessel.level(), level](float t) { vessel.setLevel(blend(start, level, t)); });
}

/// Takes the tool's tip round the surface, from and back to where it stands, with a whirl about it. The whirl has
/// the result's colour, which so spreads from the tool.
void goRound(Motion& motion, Thing& tool, Vessel& vessel, Colour colour, float laps) {
  Node& flat = motion.temporary(vessel.contents(), std::make_unique<Node>());
  // The turning happens inside the flattened node, so the whirl spins like a disc lying on the
  // food and its oval does not tumble.
  Node& whirl = flat.add<stage::Picture>("effects/whirl").colour("food", colour);
  const Pose start = Pose::of(tool);
  const Point tip = tool.point("tip");
  // How far the tip stands from the middle of the surface. It counts in full while the swing is 0,
  // so that the tool neither jumps at the start nor at the end.
  const Point offCentre = start.transform()(tip) - vessel.onSurface({});
  const auto circle = [=, &tool, &vessel, &flat, &whirl](float t) {
    const float angle = 2 * stage::pi * laps * t;
    // Full between a seventh and six sevenths of the way; at t = 0.05 it is 0.35, so the tip eases
    // out to the circle.
    const float swing = underWay(t);
    const Point spot = Point{0.5F * std::sin(angle), -0.4F * std::cos(angle)} * swing;
    const Point at = vessel.onSurface(spot) + offCentre * (1 - swing);
    start.turned(start.rotation + 12 * spot.x).pinned(tip, at).applyTo(tool);
    immerse(tool, vessel);

    flat.moveTo(at);
    flat.alpha = vessel.empty() ? 0 : swing;
    flat.scaleX = vessel.portionScale() * (0.8F + 1.3F * t) * std::min(1.0F, 0.3F + 5 * vessel.level());
    flat.scaleY = flat.scaleX * 0.34F;
    whirl.rotation = 520 * laps * t;
  };
  motion.during(0, 1, circle, ease::linear);
  motion.at(1, [&tool] { tool.mask.reset(); });
}

/// A sparkle over the target, for as long as whatever it is joined with.
Move finished() {
  return {0, [](Motion& motion, const Cast& cast) {
            const auto& vessel = cast.target<Vessel>();
            sparkle(motion, 0, 1, cast.worktop, vessel.toStage()(vessel.mouth()));
          }};
}

}  // namespace

Move dipMixer() {
  return {9, [](Motion& motion, const Cast& cast) {
            auto& mixer = cast.item<HandMixer>();
            auto& vessel = cast.target<Vessel>();
            cast.worktop.lift(mixer);
            const Pose within = Pose{0, 0, 1, mixerTilt}.pinned(mixer.point("tip"), vessel.onSurface({0, 0.2}));
            // The first stretch is on the stage and stops 30 above the final pose; once the mixer
            // is set into the vessel, the second uses the vessel's own space.
            motion.glide(0, 0.6, mixer, Pose::of(vessel.toStage() * within.moved({0, -30}).transform()));
            motion.at(0.6, [&mixer, &vessel, &worktop = cast.worktop] { worktop.setInto(mixer, vessel); });
            motion.glide(0.6, 1, mixer, within);
            motion.at(1, [&] { immerse(mixer, vessel); });
          }};
}

namespace {

/// The mixer beats what it stands in until that is the result. One that keeps running stays in, switched on.
Move beatTo(Food result, float level, bool keepsRunning) {
  const auto beat = [=](Motion& motion, const Cast& cast) {
    auto& mixer = cast.item<HandMixer>();
    auto& vessel = cast.target<Vessel>();
    combine(motion, vessel, result, level);
    // goRound() sets the mixer's pose at each step and run() then adds its shake to y, so run()
    // has to be registered after it.
    goRound(motion, mixer, vessel, result.colour, 3);
    const auto run = [&mixer, keepsRunning](float t) {
      constexpr float turns = 37;
      // Counts from 1 to 37 on the way, and odd counts push the mixer down by 1. At t = 1 it is 0
      // for a mixer that stops, and 38 for one that keeps running.
      const int turn = t < 1 || keepsRunning ? 1 + static_cast<int>(t * turns) : 0;
      mixer.whirl(turn);
      mixer.y += static_cast<float>(turn % 2);
    };
    motion.during(0, 1, run, ease::linear);
    // goRound() takes the mask off at the end, and a mixer that stays in the food needs it again.
    if (keepsRunning) motion.at(1, [&mixer, &vessel] { immerse(mixer, vessel); });
    const Rect middle = Rect::around(vessel.toStage()(vessel.onSurface({})), 70, 12);
    spray(
        motion, 0.08, 1, cast.worktop,
        {result.dry() ? "effects/dust" : "effects/droplet", result.colour, middle, 26, {62, 46}, !result.dry(), 0.3F});
  };
  const Move whole = keepsRunning ? Move{37, beat} + finished() : Move{37, beat} >> (goHome() + finished());
  return {whole.ticks, [whole](Motion& motion, Cast cast) {
            // Looked up before the beat, while the mixer still stands in the vessel, so that
            // finished() has its target even as the mixer goes home.
            cast.targetOrNull = cast.item().holder();
            motion.perform(0, 1, whole, cast);
          }};
}

}  // namespace

Move mixTo(Food result, float level) { return beatTo(result, level, false); }

Move mixRunningTo(Food result, float level) { return beatTo(result, level, true); }

Move blendTo(Food result, float level) {
  const auto beat = [=](Motion& motion, const Cast& cast) {
    auto& mixer = cast.item<HandMixer>();
    auto& vessel = cast.target<Vessel>();
    combine(motion, vessel, result, level);
    Node& flat = motion.temporary(vessel.contents(), std::make_unique<Node>());
    Node& whirl = flat.add<stage::Picture>("effects/whirl").colour("food", result.colour);
    flat.moveTo(vessel.toStage().inverse()(mixer.toStage()(mixer.point("tip"))));
    // No other step sets the pose here, so the shake is counted from the saved y; adding to the
    // current one would make the mixer sink bit by bit.
    const float y = mixer.y;
    const auto run = [&, y](float t) {
      constexpr float turns = 37;
      const int turn = t < 1 ? 1 + static_cast<int>(t * turns) : 0;
      mixer.whirl(turn);
      mixer.y = y + static_cast<float>(turn % 2);
      flat.alpha = underWay(t);
      flat.scaleX = vessel.portionScale() * (0.8F + 1.3F * t);
      flat.scaleY = flat.scaleX * 0.34F;
      whirl.rotation = 1500 * t;
    };
    motion.during(0, 1, run, ease::linear);
    const Rect middle = Rect::around(vessel.toStage()(vessel.onSurface({})), 70, 12);
    spray(
        motion, 0.08, 1, cast.worktop,
        {result.dry() ? "effects/dust" : "effects/droplet", result.colour, middle, 26, {62, 46}, !result.dry(), 0.3F});
  };
  const Move whole = Move{37, beat} + finished();
  return {whole.ticks, [whole](Motion& motion, Cast cast) {
            cast.targetOrNull = cast.item().holder();
            motion.perform(0, 1, whole, cast);
          }};
}

Move stirTo(Food result, float level) {
  const auto stir = [=](Motion& motion, const Cast& cast) {
    combine(motion, cast.target<Vessel>(), result, level);
    goRound(motion, cast.item(), cast.target<Vessel>(), result.colour, 3);
  };
  return Move{30, stir} >> (goHome() + finished());
}

Move fizz() {
  return {14, [](Motion& motion, const Cast& cast) {
            auto& vessel = cast.target<Vessel>();
            // Earlier toppings are mixed in before the foam is added, so the foam stays on top.
            vessel.mixIn(1);
            Node& foam = vessel.addTopping("food/foam").moveTo({0, 8}).setScale(0.3F);
            motion.during(
                0, 0.6, [&foam](float t) { foam.setScale(blend(0.3F, 1.05F, t)); }, ease::backOut);
            motion.change(0.6, 1, foam.scaleY, 0.85F);
            spray(motion, 0, 1, cast.worktop,
                  {"effects/bubble", {}, vessel.toStage()(vessel.surface()), 16, {16, 70}, false, 0.6F});
          }};
}

}  // namespace kitchen
