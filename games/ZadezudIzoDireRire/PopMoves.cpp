/*
 * Builds three worktop moves, each a number paired with a function that lays out the animation
 * once the cast is known. Such a function lifts the item, works out its poses from where things
 * stand at that moment, and then books glides, value changes and instant switches on the motion.
 * Times are fractions of the whole move, from 0 to 1, so steps that must meet share the same
 * fraction. The knife and the jar end by going home, while a topping vanishes into its target.
 */
#include "games/ZadezudIzoDireRire/PopMoves.h"

#include "kitchen/effects/Spray.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/worktop/Worktop.h"

namespace cakepops {

using namespace kitchen;

Move chopInHalves(std::string left, std::string right) {
  // The names are moved into the function because it runs after chopInHalves has returned, when
  // the parameters are gone.
  return {30, [left = std::move(left), right = std::move(right)](Motion& motion, const Cast& cast) {
            Thing& knife = cast.item();
            Thing& cake = cast.target();
            cast.worktop.lift(knife);
            const Rect box = cake.box();
            // Upright, its blade down, over the middle of the cake; then down through it and up again.
            const Pose above = Pose::of(knife).turned(-90).pinned(knife.grip(), {box.centre().x, box.y - 60});
            motion.glide(0, 0.25F, knife, above, 12);
            // The stroke is measured from the raised pose. For a cake whose box starts at y 200
            // and is 100 high, the grip waits at 140 and comes down to 230.
            motion.glide(0.3F, 0.5F, knife, above.moved({0, box.height * 0.9F}));
            motion.glide(0.55F, 0.7F, knife, above);
            Thing& leftHalf = cast.worktop.thing(left);
            Thing& rightHalf = cast.worktop.thing(right);
            // The swap falls at 0.5, just as the downward glide ends, so the cake gives way to its
            // halves with the knife at its lowest. The captured references are to the things
            // themselves, which must therefore outlive the motion.
            motion.at(0.5F, [&cake, &leftHalf, &rightHalf] {
              cake.visible = false;
              leftHalf.visible = true;
              rightHalf.visible = true;
            });
            // The end positions are worked out now, while the move is being laid out, not at 0.5.
            // Halves that both stand at x 300 end at 286 and 314, a gap of 28.
            motion.change(0.5F, 0.7F, leftHalf.x, leftHalf.x - 14);
            motion.change(0.5F, 0.7F, rightHalf.x, rightHalf.x + 14);
            spray(motion, 0.45F, 0.75F, cast.worktop,
                  {.picture = "effects/bit",
                   .colour = rgb(0xf7a3b8),
                   .from = Rect::around({box.centre().x, box.y + box.height * 0.4F}, 6, 10),
                   .count = 6,
                   .reach = {26, 18}});
            motion.perform(0.7F, 1, goHome(), cast);
          }};
}

Move tipInto(std::string filled) {
  return {26, [filled = std::move(filled)](Motion& motion, const Cast& cast) {
            Thing& jar = cast.item();
            Thing& glass = cast.target();
            cast.worktop.lift(jar);
            // The touch box is in the glass's own space and is turned into stage coordinates, in
            // which the jar is then posed.
            const Rect mouth = glass.toStage()(glass.touchBox());
            const Pose over = Pose::of(jar).turned(0).pinned(jar.grip(), {mouth.centre().x - 40, mouth.y - 50});
            motion.glide(0, 0.2F, jar, over, 10);
            motion.glide(0.2F, 0.4F, jar, over.turned(-110));
            Node& layer = glass.layer(filled);
            // The layer is made visible at zero alpha at the very moment its fade begins; without
            // that zero it could show at full strength at once.
            motion.at(0.35F, [&layer] {
              layer.visible = true;
              layer.alpha = 0;
            });
            // The glass fills while the jar empties, over the same span. A jar without a "food"
            // part is tipped all the same.
            motion.change(0.35F, 0.7F, layer.alpha, 1);
            // Every gem goes into the glass, so the jar goes home empty.
            if (Node* gems = jar.find("food")) motion.change(0.35F, 0.7F, gems->alpha, 0);
            spray(motion, 0.35F, 0.65F, cast.worktop,
                  {.picture = "effects/bit",
                   .colour = rgb(0xf2707f),
                   .from = Rect::around({mouth.centre().x, mouth.y - 10}, 10, 6),
                   .count = 8,
                   .reach = {10, -40},
                   .falls = false});
            // The jar is held tipped from 0.4 to 0.7 and comes upright over the glass before it
            // sets off for home.
            motion.glide(0.7F, 0.8F, jar, over);
            motion.perform(0.8F, 1, goHome(), cast);
          }};
}

Move setOnTop(std::string topping) {
  return {12, [topping = std::move(topping)](Motion& motion, const Cast& cast) {
            Thing& item = cast.item();
            Thing& target = cast.target();
            cast.worktop.lift(item);
            Node& layer = target.layer(topping);
            const Point top = target.toStage()(target.point("top"));
            // The centre of the item's drawn picture, not its grip, is brought to the target's
            // point.
            motion.glide(0, 0.8F, item, Pose::of(item).turned(0).pinned(item.drawnBox().centre(), top), 14);
            // Item and layer change places in one step on arrival, so the topping is never seen
            // twice or not at all. The item stays hidden and isn't sent home.
            motion.at(0.8F, [&item, &layer] {
              item.visible = false;
              layer.visible = true;
            });
          }};
}

}  // namespace cakepops
