/*
 * Builds the moves that this game adds to the kitchen's own. Such a move is a length in ticks with
 * a function that reads the cast and lays out changes over fractions of that length, from 0 to 1.
 * Ready-made moves are performed inside it, with recast() aiming them at another item or target.
 * Things taken by reference or pointer are only borrowed, so they must outlive the move.
 */
#include "games/VedazadEdizorIrur/Moves.h"

#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Vessel.h"

namespace pumpkin {

using namespace kitchen;

Move churnTo(Food result, float level, int ticks) {
  return {ticks, [result, level](Motion& motion, const Cast& cast) {
            auto& vessel = cast.target<Vessel>();
            // Food and level are read once, so that every step blends from the same start and not
            // from the last step's result. From level 0.2 to 0.6, halfway gives 0.4.
            const Food from = vessel.food();
            const float fromLevel = vessel.level();
            motion.during(0, 1, [&vessel, from, result, fromLevel, level](float t) {
              vessel.blendFood(from, result, t);
              vessel.mixIn(t);
              vessel.setLevel(fromLevel + (level - fromLevel) * t);
            });
            // Three shakes share the length equally: ten ticks each at the default 30.
            for (int shake = 0; shake < 3; ++shake) {
              const float start = static_cast<float>(shake) / 3;
              motion.perform(start, start + 1.0F / 3, nudge(), cast);
            }
          }};
}

Move pressFlat() {
  return {18, [](Motion& motion, const Cast& cast) {
            auto& pan = cast.target<Vessel>();
            const float from = pan.level();
            // Measured from the starting level: 0.5 goes through 0.46 halfway to 0.42.
            motion.during(0, 1, [&pan, from](float t) { pan.setLevel(from - 0.08F * t); });
            motion.perform(0, 0.5, nudge(), cast);
            motion.perform(0.5, 1, nudge(), cast);
          }};
}

Move toast(Vessel& pan, Colour toasted) {
  return Move{40,
              [&pan, toasted](Motion& motion, const Cast& /*cast*/) {
                const Food from = pan.food();
                // A copy with only the colour changed, so the blend leaves the rest of the food as
                // it was.
                Food to = from;
                to.colour = toasted;
                // The browning ends at 0.8 of the 40 ticks, after 32.
                motion.during(0, 0.8F, [&pan, from, to](float t) { pan.blendFood(from, to, t); });
              }} +
         steam();
}

}  // namespace pumpkin

namespace pumpkin {

namespace {

/// The same cast with another item and target.
Cast recast(const Cast& cast, Thing* item, Thing& target) {
  Cast aimed = cast;
  aimed.itemOrNull = item;
  aimed.targetOrNull = &target;
  // The part belongs to the old target. Left in, it would lead a move that looks at it first, as
  // cutOut() does, back to the old place.
  aimed.part = nullptr;
  return aimed;
}

/// Where a thing's picture has its middle, on the stage.
Point middleOf(const Thing& thing) { return thing.toStage()(thing.drawnBox().centre()); }

/// What stands in the thing's seat under that name, shown or not.
Thing* hiddenGuest(const Thing& holder, std::string_view name) {
  for (const auto& child : holder.seat().children()) {
    // Children that are not Things fail the cast and are passed over; the first match wins.
    if (auto* guest = dynamic_cast<Thing*>(child.get()); guest && guest->name == name) return guest;
  }
  return nullptr;
}

}  // namespace

Move rollOut(Thing& dough, Thing& sheet, const std::vector<Thing*>& spots, bool last) {
  // The second roll takes a little longer, as it also sends the pin home.
  return {last ? 22 : 17, [&dough, &sheet, spots, last](Motion& motion, const Cast& cast) {
            Thing& pin = cast.target();
            // The three glides are all offset from this one pose, so the pin ends where it began.
            const Pose start = Pose::of(pin);
            motion.glide(0, 0.25F, pin, start.moved({-70, 0}));
            motion.glide(0.25F, 0.55F, pin, start.moved({70, 0}));
            motion.glide(0.55F, 0.75F, pin, start);
            // The spread multiplies the present scale, so the rolls build on each other: from 1,
            // the width goes to 1.7 and then 4.42, the height to 0.7 and then 0.49.
            const float fromX = dough.scaleX;
            const float fromY = dough.scaleY;
            const float wider = last ? 2.6F : 1.7F;
            motion.during(0, 0.75F, [&dough, fromX, fromY, wider](float t) {
              dough.scaleX = fromX * (1 + (wider - 1) * t);
              dough.scaleY = fromY * (1 - 0.3F * t);
            });
            if (!last) return;
            // The swap waits until the dough has stopped spreading.
            motion.at(0.75F, [&dough, &sheet, spots] {
              dough.visible = false;
              sheet.visible = true;
              for (Thing* spot : spots) spot->visible = true;
            });
            // The pin was pressed, not carried, so it is the target of this cast; goHome() gets it
            // as the item too.
            motion.perform(0.75F, 1, goHome(), recast(cast, &pin, pin));
          }};
}

Move cutOut() {
  return {9, [](Motion& motion, const Cast& cast) {
            // The spot is the part of the board that the row named.
            Thing* named = cast.part ? thingAt(*cast.part) : nullptr;
            // Without a named part, or if that part is no Thing, the target itself is the spot.
            Thing& spot = named ? *named : cast.target();
            const Point at = middleOf(spot);
            motion.perform(0, 0.5F, setDownAt({at.x, at.y}), cast);
            Thing* cut = hiddenGuest(spot, "leaf");
            // With no leaf in the spot, the cutter still comes down and nothing more happens.
            if (!cut) return;
            Thing& leaf = *cut;
            // Faded out while it is still hidden, so that the fade in starts from nothing.
            leaf.alpha = 0;
            // The cutter has landed at 0.5, so the leaf appears just after it, while a marked
            // spot's guide fades out over the same stretch.
            motion.at(0.55F, [&leaf] { leaf.visible = true; });
            motion.change(0.55F, 0.9F, leaf.alpha, 1);
            if (auto* marked = dynamic_cast<MarkedSpot*>(&spot)) motion.change(0.55F, 0.9F, marked->guide().alpha, 0);
          }};
}

Move carve(Thing& ball) {
  return {28, [&ball](Motion& motion, const Cast& cast) {
            const Point at = middleOf(ball);
            for (int stroke = 0; stroke < 3; ++stroke) {
              // The strokes start at 0.1, 0.35 and 0.6 and last 0.2 each, which leaves a short
              // pause between them. They fall left, right and left of the middle.
              const float start = 0.1F + 0.25F * static_cast<float>(stroke);
              const float side = stroke % 2 == 0 ? -8.0F : 8.0F;
              motion.perform(start, start + 0.2F, setDownAt({at.x + side, at.y - 6, 1, -30}), cast);
            }
            Node& face = ball.layer("face");
            // Cleared before the face is made visible at 0.3, so that it fades in and does not
            // flash up whole.
            face.alpha = 0;
            motion.at(0.3F, [&face] { face.visible = true; });
            motion.change(0.3F, 0.85F, face.alpha, 1);
          }};
}

// The pressed piece must hold both a "lump" and a "cone" under these names.
Move shapeCone() { return conceal("lump", 10) + reveal("cone", 10) + nudge(); }

Move onFirstFree(const std::vector<Thing*>& spots) {
  return {14, [spots](Motion& motion, const Cast& cast) {
            // The spots are looked through when the move runs, not when it is built, so repeated
            // uses fill them in list order. If the first two are taken, the item goes on the
            // third.
            for (Thing* spot : spots) {
              if (!spot->guests().empty()) continue;
              motion.perform(0, 1, putIn(), recast(cast, cast.itemOrNull, *spot));
              return;
            }
            // With every spot taken, the item goes to the cast's own target.
            motion.perform(0, 1, putIn(), cast);
          }};
}

Move onItsPlace(std::function<Thing&(const Thing& item)> placeOf) {
  return {14, [placeOf = std::move(placeOf)](Motion& motion, const Cast& cast) {
            // The place is asked for only now, when the carried item is known, so one move can
            // serve several items.
            motion.perform(0, 1, placeTopper(), recast(cast, cast.itemOrNull, placeOf(cast.item())));
          }};
}

}  // namespace pumpkin
