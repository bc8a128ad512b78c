#include "kitchen/motions/Slicing.h"

#include "kitchen/effects/Spray.h"
#include "kitchen/props/Cake.h"

namespace kitchen {
namespace {

constexpr float drawnOutTurn = 44;
constexpr float servedTurn = 76;

/// One cut from the top to the foot, which leaves a line behind the blade.
void cutAt(Motion& motion, float from, float to, Thing& knife, Cake& cake, float angle) {
  const float height = cake.section().height();
  // The blade lies along the cut, so it is foreshortened, and the part that is in the cake is hidden.
  const Point along = CakePoint{angle, 1}.seen();
  const auto knifeAt = [&knife, &cake, along](float level) {
    const Point tip = cake.toStage()(cake.pointAt({.height = level}));
    return Pose::of(knife).turned(along.x > 0 ? 13 : -20).pinned(knife.point("tip"), tip + Point{std::min(along.x, 0.0F), 0});
  };
  const float over = blend(from, to, 0.3F);
  const float down = blend(from, to, 0.8F);
  motion.glide(from, over, knife, knifeAt(height + 26));

  Node& line = motion.temporary(cake, std::make_unique<Node>()).moveTo(cake.point("seat"));
  const Point rim = cake.toStage()(cake.pointAt({angle, 1}));
  motion.during(over, down, [&, knifeAt, angle, height, rim](float t) {
    const float level = blend(height + 26, 6, t);
    knifeAt(level).applyTo(knife);
    knife.mask.reset();
    if (level > height) return;
    line.dropChildren();
    cake.section().drawCutLine(line, angle, t < 1 ? level : 0);
    knife.mask = knife.toStage().inverse()(stage::corners({rim.x, 0, stage::view.width, stage::view.height}));
  });
  motion.glide(down, to, knife, knifeAt(6).moved({70, 6}));
  motion.at(to, [&knife] { knife.mask.reset(); });
}

void turnSlice(Motion& motion, float from, float to, Slice& slice, float goal) {
  motion.during(from, to, [&slice, start = slice.turn(), goal](float t) { slice.setTurn(blend(start, goal, t)); });
}

}  // namespace

Move cutCake() {
  return {30, [](Motion& motion, const Cast& cast) {
            Thing& knife = cast.item();
            auto& cake = cast.target<Cake>();
            cast.worktop.lift(knife);
            cutAt(motion, 0, 0.5, knife, cake, Slice::leftCut);
            cutAt(motion, 0.5, 1, knife, cake, Slice::rightCut);
            motion.at(1, [&cake] { cake.cut(); });
          }};
}

Move drawOutSlice() {
  return {14, [](Motion& motion, const Cast& cast) {
            Slice& slice = cast.target<Cake>().slice();
            motion.change(0, 1, slice.x, slice.x + 52);
            motion.change(0, 0.7, slice.y, slice.y + 7);
            turnSlice(motion, 0.2, 1, slice, drawnOutTurn);
          }};
}

Move serve() {
  const auto turn = [](Motion& motion, const Cast& cast) { turnSlice(motion, 0, 1, cast.item<Slice>(), servedTurn); };
  const auto shine = [](Motion& motion, const Cast& cast) { sparkle(motion, 0, 1, cast.worktop, cast.item().box()); };
  return (putOn() + Move{12, turn}) >> Move{20, shine};
}

}  // namespace kitchen
