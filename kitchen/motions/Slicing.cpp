/*
 * Cuts a slice from a cake, draws it out and serves it. `cutCake` makes two cuts in turn and only
 * then tells the cake that it is cut; `drawOutSlice` works on the slice that the cake hands out,
 * so it comes after. The slice's turn carries over from one move to the next.
 */
#include "kitchen/motions/Slicing.h"

#include "kitchen/effects/Spray.h"
#include "kitchen/props/Cake.h"

namespace kitchen {
namespace {

constexpr float drawnOutTurn = 44;
constexpr float servedTurn = 64;

/// One cut from the top to the foot, which leaves a line behind the blade.
void cutAt(Motion& motion, float from, float to, Thing& knife, Cake& cake, float angle) {
  const CrossSection section = cake.section();
  const float height = section.height();
  // The knife lies along the cut, with its handle outwards.
  const Point along = CakePoint{angle, 1}.seen();
  const float side = along.x < 0 ? -1 : 1;
  // `scaleY` stands for the knife's size because mirroring changes the sign of `scaleX`. The
  // arctangent stays within 90 degrees either way, so the handle's side is left to the mirroring.
  const Pose held{0, 0, knife.scaleY, 0.7F * stage::degrees(std::atan(along.y / along.x)), side < 0};
  const auto knifeAt = [&knife, &cake, held, along](float level) {
    return held.pinned(knife.point("tip"), cake.toStage()(cake.pointAt({.height = level}) - along * 0.2F));
  };
  const float over = blend(from, to, 0.35F);
  const float down = blend(from, to, 0.85F);
  const float raised = height + 34;
  const float lowered = 18;
  motion.glide(from, over, knife, knifeAt(raised), 14);
  if (side < 0) motion.during(from, over, [&knife](float t) { knife.scaleX = knife.scaleY * blend(1, -1.0F, t); });

  Node& line = motion.temporary(cake, std::make_unique<Node>()).moveTo(cake.point("seat"));
  const float rim = cake.toStage()(cake.pointAt({angle, 1})).x;
  // Only the part of the knife beyond the rim stays visible. The mask is in the knife's own space,
  // so this must run again after each new pose.
  const auto hideWhatIsInside = [&knife, rim, side] {
    const Rect outside = stage::view.moved({side > 0 ? rim : rim - stage::view.width, 0});
    knife.mask = knife.toStage().inverse()(stage::corners(outside));
  };
  motion.during(over, down, [=, &knife, &line](float t) {
    const float level = blend(raised, lowered, t);
    knifeAt(level).applyTo(knife);
    // With a height of 60 the blade sinks from 94 to 18, and the line and mask begin at 69. The
    // line's lower end is 18 below the level, so it reaches exactly 0 at the foot.
    if (level > height + lowered / 2) return;
    line.dropChildren();
    section.drawCutLine(line, angle, level - lowered);
    hideWhatIsInside();
  });
  motion.during(down, to, [=, &knife](float t) {
    knifeAt(lowered).moved(along * (1.5F * t)).applyTo(knife);
    hideWhatIsInside();
  });
  // Without this the knife would stay clipped at this cut's rim.
  motion.at(to, [&knife] { knife.mask.reset(); });
}

void turnSlice(Motion& motion, float from, float to, Slice& slice, float goal) {
  // The start is read when the motion is planned, so a slice drawn out to 44 turns from there to
  // 64 when served.
  motion.during(from, to, [&slice, start = slice.turn(), goal](float t) { slice.setTurn(blend(start, goal, t)); });
}

}  // namespace

Move cutCake() {
  return {30, [](Motion& motion, const Cast& cast) {
            Thing& knife = cast.item();
            auto& cake = cast.target<Cake>();
            cast.worktop.lift(knife);
            cutAt(motion, 0, 0.5, knife, cake, Slice::rightCut);
            cutAt(motion, 0.5, 1, knife, cake, Slice::leftCut);
            motion.at(1, [&cake] { cake.cut(); });
          }};
}

Move drawOutSlice() {
  return {14, [](Motion& motion, const Cast& cast) {
            Slice& slice = cast.target<Cake>().slice();
            // Far enough out that it stands clear of the cake, on the stand's edge, rather than before its cut.
            motion.change(0, 1, slice.x, slice.x + 62);
            motion.change(0, 0.7, slice.y, slice.y + 8);
            turnSlice(motion, 0.2, 1, slice, drawnOutTurn);
          }};
}

Move serve() {
  const auto turn = [](Motion& motion, const Cast& cast) { turnSlice(motion, 0, 1, cast.item<Slice>(), servedTurn); };
  const auto shine = [](Motion& motion, const Cast& cast) { sparkle(motion, 0, 1, cast.worktop, cast.item().box()); };
  return (putOn() + Move{12, turn}) >> Move{20, shine};
}

}  // namespace kitchen
