/*
 * Changes food by heat and moves a cake from its pan to another thing. The moves find what they
 * work on by searching the target or item and what stands on it, so a pan may be handed over by
 * itself or on something else. Changes to food are worked out from values caught at the start, not
 * from the step before, so they depend on t alone. In the unmoulding, loosen, turnOut and
 * liftThePan treat the pan and its cake as separate things.
 */
#include "kitchen/motions/Baking.h"

#include "kitchen/effects/Spray.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/props/CakePan.h"

namespace kitchen {
namespace {

/// The food is ready a little before the count is, since the door's closing may have made the motion late.
constexpr float doneAt = 0.8F;

/// The thing itself and all that stands in or on it, as far as they are a T.
template <class T>
std::vector<T*> allIn(Thing& thing) {
  std::vector<T*> found;
  // The thing comes before its guests, and a guest's own guests before the next guest. firstIn
  // relies on this order, so a thing that matches is chosen over what stands on it.
  if (auto* match = dynamic_cast<T*>(&thing)) found.push_back(match);
  for (Thing* guest : thing.guests()) {
    for (T* match : allIn<T>(*guest)) found.push_back(match);
  }
  return found;
}

template <class T>
T& firstIn(Thing& thing) {
  const std::vector<T*> found = allIn<T>(thing);
  // An empty result throws here, since front below needs at least one element.
  if (found.empty()) throw std::logic_error("'" + thing.name + "' holds nothing that this motion can work on");
  return *found.front();
}

void steamOver(Motion& motion, Worktop& worktop, const Thing& thing, int wisps) {
  const Rect box = thing.toStage()(thing.drawnBox());
  // Steam shrinks with a thing drawn small but does not grow past its normal size: at 0.5 the
  // wisps reach half as far, at 2 they stay as they are.
  const float scale = std::min(1.0F, Pose::of(thing.toStage()).scale);
  spray(motion, 0, 1, worktop,
        {.picture = "effects/steam",
         .colour = {},
         .from = Rect::around({box.centre().x, box.y + 22 * scale}, box.width * 0.6F, 10),
         .count = wisps,
         .reach = Point{8, 30} * scale,
         .falls = false,
         .life = 0.45,
         .scale = scale});
}

}  // namespace

Move bake() {
  return {20, [](Motion& motion, const Cast& cast) {
            for (CakePan* pan : allIn<CakePan>(cast.target())) {
              motion.during(0, doneAt, [pan](float t) { pan->setBaked(t); });
              steamOver(motion, cast.worktop, *pan, 7);
            }
          }};
}

Move bakeInCases(Colour baked) {
  return {20, [baked](Motion& motion, const Cast& cast) {
            for (Thing* guest : cast.target().guests()) {
              auto* paperCase = dynamic_cast<Vessel*>(guest);
              // Guests that are not vessels are passed over, so a tray can hold other things too.
              if (!paperCase) continue;
              stage::Node* dome = paperCase->find("dome");
              motion.during(0, 1,
                            [paperCase, dome, baked, raw = paperCase->food(), level = paperCase->level()](float t) {
                              paperCase->blendFood(raw, batter(baked), t);
                              // The level closes the gap to the brim: from 0.6 it stands at 0.8
                              // when t is 0.5, and at 1 in the end.
                              paperCase->setLevel(level + (1 - level) * t);
                              if (dome) {
                                dome->visible = t > 0;
                                dome->alpha = t;
                              }
                            });
            }
          }};
}

Move melt(Food melted) {
  return {20, [melted](Motion& motion, const Cast& cast) {
            auto& bowl = firstIn<Vessel>(cast.target());
            motion.during(0, doneAt, [&bowl, melted, solid = bowl.food()](float t) {
              // Blending starts from the food as it was at first, while mixing in makes the solid
              // pieces go at the same pace.
              bowl.blendFood(solid, melted, t);
              bowl.mixIn(t);
            });
            const auto rideTurntable = [&bowl, centre = bowl.position()](float t) {
              const float angle = t * 4 * stage::pi;
              // Two rounds of a flat ellipse, 14 wide and 4 high. Taking 1 from the cosine makes
              // the offset zero at both ends, so the bowl starts and stops exactly in its place.
              bowl.moveTo(centre + Point{7 * std::sin(angle), 2 * (std::cos(angle) - 1)});
            };
            motion.during(0, 1, rideTurntable);
            steamOver(motion, cast.worktop, bowl, 4);
          }};
}

Move steam() {
  return {16, [](Motion& motion, const Cast& cast) { steamOver(motion, cast.worktop, cast.target(), 9); }};
}

Move runDown() {
  return {20, [](Motion& motion, const Cast& cast) {
            Thing& timer = cast.target();
            Node& hand = timer.layer("hand");
            hand.pivot = timer.point("axle");
            // The full turn goes backwards from wherever the hand points, so it ends on the same
            // mark. The ringing waits until the hand is home.
            motion.change(0, doneAt, hand.rotation, hand.rotation - 360, ease::linear);
            // Three swings that end at 0 leave the timer upright.
            const auto ring = [&timer](float t) { timer.rotation = 7 * std::sin(t * 6 * stage::pi); };
            motion.during(doneAt, 1, ring, ease::linear);
          }};
}

Move loosen() {
  return {20, [](Motion& motion, const Cast& cast) {
            auto& pan = firstIn<CakePan>(cast.target());
            Thing& knife = cast.item();
            cast.worktop.lift(knife);
            // This much of the blade is in the cake.
            const Point sunk = knife.point("tip") + Point{26, 6};
            // Gives the knife's pose on the stage for a share of the way round, with the sunk part
            // of the blade on the rim. The tilt sways with it, from -70 degrees at the start to
            // -86 halfway round.
            const auto atRim = [&pan, sunk, size = Pose::of(knife).scale](float turn) {
              const float angle = turn * 2 * stage::pi;
              return Pose{0, 0, size, -78 + 8 * std::cos(angle)}.pinned(sunk, pan.toStage()(pan.rimAt(turn)));
            };
            constexpr float in = 0.22F;
            motion.glide(0, in, knife, atRim(0), 20);
            // From here the mask hides the part of the knife left of the sunk point, as if it were
            // in the cake. It has to wait until the blade has arrived, and it is taken off at the
            // end, or the knife would stay cut short.
            motion.at(in, [&knife, sunk] {
              const Rect whole = knife.drawnBox().grown(2);
              knife.mask = stage::corners({sunk.x, whole.y, whole.width, whole.height});
            });
            motion.during(in, 1, [&knife, &pan, atRim](float t) {
              atRim(t).applyTo(knife);
              pan.setLoosened(t);
            });
            motion.at(1, [&knife] { knife.mask.reset(); });
          }};
}

Move turnOut() {
  return {14, [](Motion& motion, const Cast& cast) {
            Worktop& worktop = cast.worktop;
            Thing& target = cast.target();
            auto& pan = firstIn<CakePan>(cast.item());
            // When the pan stands on the item, the item itself leaves while the pan stays for the
            // turn. When the pan is the item, nothing has to go.
            if (&pan != &cast.item()) motion.perform(0, 0.4, leave(), cast);

            CakeLayer& cake = pan.cake();
            const Pose seat = target.seatFor(cake);
            // The seat is a pose in the target's own space. Its place on the stage, 46 higher, is
            // where the turn ends and the drop begins.
            const Pose above = Pose::of(target.seat().toStage() * seat.transform()).moved({0, -46});
            cake.visible = true;
            worktop.lift(cake);
            worktop.lift(pan);
            // The two turn over as one, and the one takes the other's place on the way.
            const Point middle = cake.drawnBox().centre();
            // The cake starts upside down about the same centre as the pan, and the glides below
            // bring both to one centre again, so they turn together.
            Pose::of(pan).turned(180).pinned(middle, pan.toStage()(pan.drawnBox().centre())).applyTo(cake);
            constexpr float over = 0.66F;
            motion.glide(0, over, cake, above, 24);
            motion.glide(0, over, pan, above.turned(-180).pinned(pan.drawnBox().centre(), above.transform()(middle)),
                         24);
            cake.alpha = 0;
            // The cake is fully there at 0.34, and the pan starts to fade at 0.32, so there is no
            // gap in which neither shows.
            motion.change(0.26, 0.34, cake.alpha, 1);
            motion.change(0.32, 0.42, pan.alpha, 0);
            motion.at(over, [&] {
              pan.visible = false;
              // The cake must belong to the target before the last glide, whose goal is the seat
              // in the target's space.
              worktop.setInto(cake, target);
            });
            motion.glide(over, 1, cake, seat, 0, ease::bounceOut);
          }};
}

Move liftThePan() {
  return {14, [](Motion& motion, const Cast& cast) {
            auto& cake = firstIn<CakeLayer>(cast.target());
            // The pan has to be the first guest of the cake, as it is taken without a search.
            Thing& pan = *cake.guests().front();
            const auto jiggle = [&pan](float t) { pan.rotation = 2.5F * std::sin(t * 4 * stage::pi); };
            // Two sways that end at 0, so the lift begins with the pan straight.
            motion.during(0, 0.3, jiggle, ease::linear);
            motion.glide(0.3, 1, pan, {14, -110, 1, 14});
            motion.change(0.75, 1, pan.alpha, 0);
            // The pan is hidden but remains a guest of the cake.
            motion.at(1, [&pan] { pan.visible = false; });
            sparkle(motion, 0.45, 1, cast.worktop, cake.toStage()(cake.layer("sponge").localBox()));
          }};
}

}  // namespace kitchen
