/*
 * Makes the moves of the meatloaf game's tools, from the grinder to the piping bag. The longer
 * ones are a length in ticks and a lambda, which does nothing until it is run with a Motion and a
 * Cast. It then lays out glides, sudden changes and gradual ones at fractions of the move, from 0
 * at its start to 1 at its end. Layers are found by name, so names such as "beef" or "btnDown"
 * must match those in the props' pictures.
 */
#include "games/MeatloafCake/Moves.h"

#include <algorithm>

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Spatula.h"
#include "kitchen/props/Vessel.h"
#include "kitchen/worktop/Worktop.h"

namespace meatloaf {

using namespace kitchen;

namespace {

/// Where the target's picture has this point, on the stage.
Point onStage(const Thing& thing, Point local) { return thing.toStage()(local); }

/// The spatula's blade goes to a point on the stage, turned so.
Pose bladeOver(const Thing& spatula, Point spot, float rotation) {
  // Pinning comes after the turn, so that the blade is brought to the spot as it lies once turned.
  // A tool without a "blade" point is led by its grip instead.
  return Pose::of(spatula).turned(rotation).pinned(spatula.pointOr("blade", spatula.grip()), spot);
}

}  // namespace

stage::Span handBack(stage::Span frames, const Move& move) {
  // Only the end can move, and only later. With a move of 12 ticks, frames 10 to 15 become 10 to
  // 22, while frames 10 to 40 stay as they are.
  return {frames.first, std::max(frames.last, frames.first + move.ticks)};
}

Move intoTheTray() {
  return {12, [](Motion& motion, const Cast& cast) {
            Thing& beef = cast.item();
            Thing& grinder = cast.target();
            cast.worktop.lift(beef);
            const Point tray = onStage(grinder, {-45, -182});
            motion.glide(0, 0.7, beef, Pose{tray.x, tray.y, 0.9F}, 30);
            // The carried beef is hidden on arrival, not removed. The tray's own layer starts to
            // show at 0.6, a little before, so the tray does not look empty in between.
            motion.at(0.7, [&beef] { beef.visible = false; });
            motion.perform(0.6, 1, reveal("beef", 4), cast);
          }};
}

Move grind(const std::string& bowl, Food food, float upTo) {
  return {30, [=](Motion& motion, const Cast& cast) {
            auto& into = cast.worktop.thing<Vessel>(bowl);
            // The move's own target may be something else, so the layers are played on a second
            // cast whose target is the grinder, found by name.
            const Cast onGrinder{cast.worktop, cast.itemOrNull, &cast.worktop.thing("grinder")};
            motion.perform(0, 0.15, reveal("mince", 4), onGrinder);
            motion.perform(0.1, 0.8, conceal("beef", 20), onGrinder);
            motion.at(0.1, [&into, food] { into.setFood(food); });
            // The starting level is read once, when the move is laid out, and upTo is the level to
            // end at, not an amount to add. From 0.2 up to 0.8, the bowl stands at 0.5 halfway
            // through this stretch.
            motion.during(0.1, 0.9,
                          [&into, from = into.level(), upTo](float t) { into.setLevel(blend(from, upTo, t)); });
            motion.perform(0.85, 1, conceal("mince", 4), onGrinder);
          }};
}

Move pressTheButton() { return onto("grinder", conceal("btn", 3) + reveal("btnDown", 3)); }

Move releaseTheButton() { return onto("grinder", reveal("btn", 3) + conceal("btnDown", 3)); }

Move cutThrough(const std::string& from, const std::string& to) {
  return {12, [=](Motion& motion, const Cast& cast) {
            Thing& knife = cast.item();
            const std::vector<Thing*> onBoard = cast.target().guests();
            cast.worktop.lift(knife);
            const Pose rest = Pose::of(knife);
            // On an empty board there is nothing to cut, and the knife is only lifted and brought
            // back to its rest. Otherwise the stroke goes to the last of the board's guests.
            if (!onBoard.empty()) {
              Thing& food = *onBoard.back();
              const Point top = onStage(food, {0, -60});
              motion.glide(0, 0.35, knife, Pose{top.x + 40, top.y, rest.scale, 0});
              motion.glide(0.35, 0.55, knife, Pose{top.x + 40, top.y + 44, rest.scale, 0}, 0, ease::quadIn);
              // The layers change at the moment the blade reaches the bottom of its stroke. The
              // new layer's alpha is set too, since a visible layer that is fully transparent
              // would still not be seen.
              motion.at(0.55, [&food, from, to] {
                food.layer(from).visible = false;
                food.layer(to).visible = true;
                food.layer(to).alpha = 1;
              });
            }
            motion.glide(0.6, 1, knife, rest);
          }};
}

Move lightTheRing() { return onto("sPannel", reveal("flame", 6) + reveal("lamp", 3) + conceal("lampOff", 3)); }

Move putOutTheRing() { return onto("sPannel", conceal("flame", 6) + conceal("lamp", 3) + reveal("lampOff", 3)); }

Move spreadIntoPan(Food food, float by) {
  return {14, [=](Motion& motion, const Cast& cast) {
            auto& spatula = cast.item<Spatula>();
            auto& pan = cast.target<Vessel>();
            cast.worktop.lift(spatula);
            const Rect mouth = pan.toStage()(pan.mouth());
            motion.glide(0, 0.3, spatula, bladeOver(spatula, mouth.at(0.3F, 0.3F), -40));
            motion.glide(0.3, 0.8, spatula, bladeOver(spatula, mouth.at(0.7F, 0.6F), -30), 0, ease::linear);
            motion.at(0.3, [&pan, food] { pan.setFood(food); });
            // The pan's level and the spatula's load are captured at the start, so each tick works
            // from fixed values and the changes do not compound. A pan at 0.5 filled by 0.6 would
            // reach 1.1, but stops at 0.9, while the load still runs down to nothing.
            motion.during(0.3, 0.8, [&, from = pan.level(), load = spatula.load()](float t) {
              pan.setLevel(std::min(from + by * t, 0.9F));
              spatula.setLoad(load * (1 - t), spatula.frosting());
            });
            motion.glide(0.8, 1, spatula, bladeOver(spatula, mouth.at(0.8F, 0) + Point{0, -40}, -20));
          }};
}

// Three strokes go right, back left and then up over the rim. Only the spatula moves: the pan's
// food and level stay as they were.
Move smoothThePan() {
  return {14, [](Motion& motion, const Cast& cast) {
            Thing& spatula = cast.item();
            auto& pan = cast.target<Vessel>();
            cast.worktop.lift(spatula);
            const Rect mouth = pan.toStage()(pan.mouth());
            motion.glide(0, 0.25, spatula, bladeOver(spatula, mouth.at(0.15F, 0.5F), -70));
            motion.glide(0.25, 0.6, spatula, bladeOver(spatula, mouth.at(0.85F, 0.5F), -70), 0, ease::linear);
            motion.glide(0.6, 0.85, spatula, bladeOver(spatula, mouth.at(0.2F, 0.6F), -70), 0, ease::linear);
            motion.glide(0.85, 1, spatula, bladeOver(spatula, mouth.at(0.5F, 0) + Point{0, -40}, -30));
          }};
}

Move scrapeIntoBag() {
  return {16, [](Motion& motion, const Cast& cast) {
            auto& spatula = cast.item<Spatula>();
            auto& bag = cast.target<Vessel>();
            cast.worktop.lift(spatula);
            const Rect mouth = bag.toStage()(bag.mouth());
            motion.glide(0, 0.3, spatula, bladeOver(spatula, mouth.centre() + Point{0, -10}, -80));
            motion.glide(0.3, 0.7, spatula, bladeOver(spatula, mouth.centre() + Point{0, 30}, -80), 0, ease::linear);
            motion.at(0.3, [&bag, &spatula] { bag.setFood(whipped(spatula.frosting())); });
            motion.during(0.3, 0.7, [&, load = spatula.load()](float t) {
              // The level climbs from zero whatever the bag held before, to 0.9 as the load
              // reaches nothing. The colour is passed back unchanged with each new load.
              bag.setLevel(0.9F * t);
              spatula.setLoad(load * (1 - t), spatula.frosting());
            });
            motion.perform(0.7, 1, goHome(), cast);
          }};
}

}  // namespace meatloaf
