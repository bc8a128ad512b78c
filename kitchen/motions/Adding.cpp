/*
 * Builds the motions that bring solid food or a spoon to a vessel. Each move holds a function
 * that, given the motion and its cast, schedules steps at fractions of the whole from 0 to 1.
 * Things that travel are lifted first and follow poses worked out on the stage; food that lands is
 * swapped there for a topping that was added to the vessel beforehand, hidden. dipSpoon leaves the
 * spoon inside its source, and scoop takes it up from there, both relying on scoopedFrom for the
 * places.
 */
#include "kitchen/motions/Adding.h"

#include "kitchen/effects/Spray.h"
#include "kitchen/props/Ingredient.h"
#include "kitchen/props/Vessel.h"
#include "kitchen/worktop/Likeness.h"

namespace kitchen {
namespace {

/// Lands flat and springs back.
void wobble(Motion& motion, float from, float to, Node& node) {
  // The size is read when the wobble is set up, so the node needs its final scale by then. The
  // squash is 0 at both ends, which brings the node back to exactly that size. At t = 1/6 it is
  // about 0.22, so the node is 1.22 times as wide and 0.78 times as high.
  const auto pose = [&node, size = node.scaleY](float t) {
    const float squash = 0.26F * std::sin(t * 3 * stage::pi) * (1 - t);
    node.scaleX = size * (1 + squash);
    node.scaleY = size * (1 - squash);
  };
  motion.during(from, to, pose, ease::linear);
}

void splashAt(Motion& motion, float from, Worktop& worktop, Point at, Colour colour) {
  spray(motion, from, 1, worktop, {"effects/droplet", colour, Rect::around(at, 40, 6), 5, {26, 18}, true, 0.85F, 0.8F});
}

void peel(Motion& motion, Node& half, float side) {
  const Rect box = half.localBox();
  // Side -1 puts the pivot at a tenth of the width and side 1 at nine tenths, so the two halves
  // fall away from each other, to -75 and 75 degrees.
  half.pivot = box.at(0.5F + side * 0.4F, 1);
  motion.change(0, 0.8, half.rotation, side * 75);
  motion.change(0, 0.8, half.scaleY, 0.6F);
  motion.change(0.45, 0.85, half.alpha, 0);
}

void openShell(Motion& motion, float from, float to, Thing& egg) {
  // Both halves turn about the one hinge in opposite directions, and drift apart as they do: the
  // top ends at y -9.6, the bottom at 9.6.
  for (const auto& [name, turn] : {std::pair{"top", 48.0F}, {"bottom", -48.0F}}) {
    Node& half = egg.layer(name);
    half.pivot = egg.point("hinge");
    motion.change(from, to, half.rotation, turn, ease::backOut);
    motion.change(from, 1, half.y, -turn / 5, ease::quadOut);
  }
}

/// What a spoon dips into: a vessel's contents, or the heap in the open top of a sack.
struct Scooped {
  Food food;
  /// Where the tip goes in, and the lip that it comes up past, in the source's own space.
  Point in;
  Point lip;
};

// A vessel is tried first. An ingredient will do only if its picture marks a heap; anything else
// throws, since there would be no place to aim the spoon at.
Scooped scoopedFrom(const Thing& source) {
  if (const auto* vessel = dynamic_cast<const Vessel*>(&source)) {
    return {vessel->food(), vessel->onSurface({0.1, 0.6}), vessel->mouth().at(0, 0)};
  }
  if (const auto* sack = dynamic_cast<const Ingredient*>(&source); sack && sack->hasPoint("heap")) {
    const Point heap = sack->point("heap");
    return {sack->food, heap, heap + Point{-36, -18}};
  }
  throw std::logic_error("'" + source.name + "' holds nothing that a spoon can scoop");
}

}  // namespace

Move unwrap() {
  return {11, [](Motion& motion, const Cast& cast) {
            Thing& packet = outermost(cast.target());
            peel(motion, packet.layer("front"), -1);
            peel(motion, packet.layer("flap"), 1);
            Node& sheet = packet.layer("sheet");
            sheet.visible = true;
            sheet.scaleX = 0.65F;
            motion.change(0.1, 1, sheet.scaleX, 1, ease::backOut);
          }};
}

Move plopIn() {
  return {14, [](Motion& motion, const Cast& cast) {
            constexpr float lands = 0.58F;
            Thing& item = cast.item();
            auto& vessel = cast.target<Vessel>();
            cast.worktop.lift(item);
            // It lies on its foot, so that goes a little in front of the spot.
            const Point foot{0, 8};
            // The same size and foot go into the flying item's goal and into the lump below. The
            // goal also takes in the vessel's portion scale: at 0.5 the item lands at scale 0.44,
            // 4 below the spot. That lets the lump take over without a jump.
            const float size = 0.88F;
            const Pose within = Pose{0, 0, size * vessel.portionScale()}.moved(vessel.onSurface(vessel.nextSpot()) +
                                                                               foot * vessel.portionScale());
            const Pose goal = Pose::of(vessel.toStage() * within.transform());
            motion.glide(0, 0.32, item, goal.moved({0, -62}).turned(-12), 0, ease::quadOut);
            motion.glide(0.32, lands, item, goal, 0, ease::quadIn);

            // The lump joins the vessel as the motion is set up and stays hidden until the item
            // lands. Its scale has to be set before wobble reads it.
            Node& lump = vessel.addTopping(likenessOf(item)).moveTo(foot).setScale(size);
            lump.visible = false;
            motion.at(lands, [&] {
              item.visible = false;
              lump.visible = true;
            });
            wobble(motion, lands, 1, lump);
            // Whether there is food to splash, and its colour, are settled at setup, not at the
            // landing.
            if (!vessel.empty()) splashAt(motion, lands, cast.worktop, goal.position(), vessel.food().colour);
          }};
}

Move crack() {
  return {25, [](Motion& motion, const Cast& cast) {
            constexpr float knocks = 0.24F;
            constexpr float opens = 0.44F;
            constexpr float lands = 0.72F;
            Thing& egg = cast.item();
            auto& vessel = cast.target<Vessel>();
            cast.worktop.lift(egg);
            const Rect mouth = vessel.toStage()(vessel.mouth());
            const Point landing = vessel.toStage()(vessel.onSurface(vessel.nextSpot()));
            const Point over{landing.x, mouth.y - 40};
            // The egg is knocked on whichever side of the rim is nearer to where it will land, so
            // it has less far to go afterwards.
            const Point rim = mouth.at(landing.x < mouth.centre().x ? 0.04F : 0.96F, 0.3F);
            const Point middle = egg.drawnBox().centre();
            const Pose onItsSide = Pose::of(egg).turned(-90);

            // The egg swings back to 150 degrees from its own angle, 48 above the rim, and then
            // comes down to 18 above it at 90 degrees. Pinning its middle keeps the turn from
            // shifting it sideways.
            motion.glide(0, 0.16, egg, onItsSide.turned(-60).pinned(middle, rim - Point{0, 48}), 0, ease::quadOut);
            motion.glide(0.16, knocks, egg, onItsSide.pinned(middle, rim - Point{0, 18}), 0, ease::quadIn);
            // The whole shell gives way to the two halves at the knock. They still lie together,
            // and part only when openShell starts.
            motion.at(knocks, [&egg] {
              egg.layer("whole").visible = false;
              egg.layer("top").visible = egg.layer("bottom").visible = true;
            });
            spray(motion, knocks, 0.55, cast.worktop,
                  {"effects/grain", rgb(0xf6d3a8), Rect::around(rim, 12, 2), 5, {22, 16}, true, 0.9F, 1.4F});
            motion.glide(knocks, opens, egg, onItsSide.pinned(middle, over), 10);
            openShell(motion, opens, 0.6, egg);

            Node& yolk = motion.temporary(cast.worktop.air(), std::make_unique<stage::Picture>("effects/fallingEgg"));
            yolk.visible = false;
            egg.raise();
            const auto fall = [&yolk, over, landing](float t) {
              // The falling yolk goes at the end of its fall, at the moment when the topping lying
              // in the vessel appears.
              yolk.visible = t < 1;
              // The fall gathers speed: halfway through its time the yolk has covered 0.35 of the
              // way. It reaches full size sooner, at t = 0.4.
              yolk.moveTo(blend(over, landing - Point{0, 8}, t * (0.4F + 0.6F * t)));
              yolk.setScale(std::min(1.0F, 0.4F + 1.5F * t));
            };
            motion.during(opens + 0.02F, lands, fall, ease::linear);

            Node& lying = vessel.addTopping("food/egg");
            lying.visible = false;
            motion.at(lands, [&lying] { lying.visible = true; });
            wobble(motion, lands, 1, lying);
            splashAt(motion, lands, cast.worktop, landing, rgb(0xfff3c4));
            motion.perform(lands, 1, leave(), cast);
          }};
}

Move dipSpoon() {
  return {8, [](Motion& motion, const Cast& cast) {
            Thing& spoon = cast.item();
            Thing& source = cast.target();
            cast.worktop.lift(spoon);
            // Dividing by the source's scale on the stage keeps the spoon the same size to the eye
            // once it is inside the source. A spoon at 1 going into a source drawn at 0.5 needs
            // scale 2 there.
            const Pose within = Pose{0, 0, Pose::of(spoon).scale / Pose::of(source.toStage()).scale, -52}.pinned(
                spoon.point("tip"), scoopedFrom(source).in);
            const Pose goal = Pose::of(source.toStage() * within.transform());
            motion.glide(0, 0.65, spoon, goal.moved({8, -26}), 14);
            // The handover must come between the two glides: the first goal is a pose on the
            // stage, the second one in the source's own space.
            motion.at(0.65, [&spoon, &source, &worktop = cast.worktop] { worktop.setInto(spoon, source); });
            motion.glide(0.65, 1, spoon, within);
          }};
}

Move scoop() {
  return {5, [](Motion& motion, const Cast& cast) {
            auto& spoon = cast.item<Ingredient>();
            Thing& source = cast.target();
            const Scooped scooped = scoopedFrom(source);
            // The spoon takes on the source's food before its portion is coloured and faded in, so
            // the heap shows what was scooped.
            spoon.food = scooped.food;
            Node& portion = spoon.colour("food", spoon.food.colour).layer("portion");
            portion.visible = true;
            portion.alpha = 0;
            motion.change(0, 0.4, portion.alpha, 1);
            cast.worktop.lift(spoon);
            // The tip ends 80 to the left of the lip and 16 above it, measured on the stage
            // whatever the size of the source.
            const Point above = source.toStage()(scooped.lip) - Point{80, 16};
            motion.glide(0, 1, spoon, Pose::of(spoon).turned(0).pinned(spoon.point("tip"), above), 8, ease::quadOut);
          }};
}

}  // namespace kitchen
