/*
 * Tips a jug over a cake, spreads a new coat over the top while the jug is tilted, and then sends
 * the jug home.
 */
#include "kitchen/motions/Glazing.h"

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Cake.h"

namespace kitchen {

Move pourGlaze(stage::Colour glaze) {
  const Move tip{24, [glaze](Motion& motion, const Cast& cast) {
                   Thing& jug = cast.item();
                   auto& cake = cast.target<Cake>();
                   cast.worktop.lift(jug);
                   const float top = cake.section().height();
                   const Point over = cake.toStage()(cake.pointAt({270, 0.2F, top + 70}));
                   const Pose held = Pose::of(jug).turned(0).pinned(jug.drawnBox().centre(), over);
                   motion.glide(0, 0.25F, jug, held, 12);
                   motion.glide(0.25F, 0.45F, jug, held.turned(-62).pinned(jug.drawnBox().centre(), over));
                   Coat& onTop = cake.addCoat(Coat::Zone::top, glaze);
                   // The coat is added at set-up, so it starts with no spread; it begins to grow
                   // at 0.35, before the tilt is complete at 0.45, and is full as the jug starts
                   // to right itself at 0.85.
                   onTop.setSpread(0);
                   motion.during(
                       0.35F, 0.85F, [&onTop](float t) { onTop.setSpread(t); }, ease::linear);
                   motion.glide(0.85F, 1, jug, held);
                 }};
  return tip >> goHome();
}

}  // namespace kitchen
