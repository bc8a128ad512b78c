/*
 * Pours, drips and shakes food from an item into a vessel. tipOver() comes first: it carries the
 * source over, picks the side and the tilt, and returns a Tipping, which the later steps copy to
 * ask where the spout and the landing spot are now. The fractions below tie the stages together,
 * so that the stream, the splash, the sinking of the source and the rise of the target overlap. In
 * pour() the food raises the target's level or grows as a topping on it, as fillingLevel()
 * decides; dripping and shaking make a topping.
 */
#include "kitchen/motions/Pouring.h"

#include <algorithm>

#include "kitchen/effects/Spray.h"
#include "kitchen/effects/Stream.h"
#include "kitchen/props/Ingredient.h"
#include "kitchen/props/Vessel.h"

namespace kitchen {
namespace {

// The beats of every pour: it tips, the food sets off, lands, and stops coming.
constexpr float tipped = 0.3F;
constexpr float setsOff = 0.24F;
constexpr float lands = 0.4F;
constexpr float runsDry = 0.84F;

void popCap(Motion& motion, float from, float to, Thing& thing) {
  Node* cap = thing.find("cap");
  // With no cap, or one that is already hidden, there is nothing to pop.
  if (!cap || !cap->visible) return;
  cap->pivot = cap->localBox().centre();
  motion.change(from, to, cap->y, cap->y - 34, ease::quadOut);
  motion.change(from, to, cap->x, cap->x + 26, ease::quadIn);
  motion.change(from, to, cap->rotation, 70, ease::quadIn);
  motion.change(blend(from, to, 0.6F), to, cap->alpha, 0);
  motion.at(to, [cap] { cap->visible = false; });
}

/// The item, tipped over the target.
struct Tipping {
  Thing& source;
  Vessel& target;
  Food food;
  /// In the source's space.
  Point spout;
  /// On the target's surface.
  Point spot;
  /// On the stage.
  Pose pose;

  // Both ends are worked out afresh at each call, as the source goes on turning and the level of
  // the target may rise.
  Point from() const { return source.toStage()(spout); }
  Point to() const { return target.toStage()(target.onSurface(spot)); }
  /// Holds it in that pose, turned a little further about its spout.
  void turn(float degrees) const {
    // Pins the spout to where the pose already has it, so the body swings and the opening stays
    // put.
    pose.turned(pose.rotation + degrees).pinned(spout, pose.transform()(spout)).applyTo(source);
  }
};

/// Carries the item over the target and tips it, with its spout `reach` to the side of where the food will land.
Tipping tipOver(Motion& motion, const Cast& cast, Point spot, float reach) {
  Thing& source = cast.item();
  auto& target = cast.target<Vessel>();
  cast.worktop.lift(source);
  const Point landing = target.toStage()(target.onSurface(spot));
  const float rim = target.toStage()(target.mouth()).y;

  Tipping tipping{source, target, {}, {}, spot, Pose::of(source)};
  float side = tipping.pose.mirrored ? -1 : 1;
  float tilt = 52;
  bool tipsEitherWay = false;
  if (const auto* vessel = dynamic_cast<Vessel*>(&source)) {
    // A bowl pours over either lip, so it comes from the side that has room.
    constexpr float crowded = 500;
    const float lip = landing.x > crowded ? -side : side;
    // Ends as 1 or -1 whether or not the source is mirrored: for a landing at x = 600 it is -1 and
    // the bowl comes from the left, at 300 it is 1 and it comes from the right. The lip is the
    // same side in the bowl's own space, which may be mirrored.
    side *= lip;
    tipping.food = vessel->food();
    tipping.spout = vessel->mouth().at(0.5F - lip * 0.48F, 0.5F);
  } else {
    const auto& ingredient = cast.item<Ingredient>();
    tipping.food = ingredient.food;
    tipping.spout = source.point("spout");
    tilt = ingredient.tilt;
    tipsEitherWay = ingredient.tipsEitherWay;
  }
  constexpr float aboveRim = 46;
  const auto tippedFrom = [&](Pose pose, float towards) {
    return pose.turned(-towards * tilt).pinned(tipping.spout, {landing.x + towards * reach, rim - aboveRim});
  };
  Pose tippedPose = tippedFrom(tipping.pose, side);
  // One that reads the same both ways round comes over from the other side where it would reach out of the view.
  if (tipsEitherWay && !stage::view.contains(tippedPose.transform()(source.drawnBox()))) {
    Pose turnedRound = tipping.pose;
    turnedRound.mirrored = !turnedRound.mirrored;
    tippedPose = tippedFrom(turnedRound, -side);
  }
  tipping.pose = tippedPose;
  // The cap has to be gone by the time the food sets off.
  popCap(motion, 0, setsOff, source);
  motion.glide(0, tipped, source, tipping.pose, 12);
  return tipping;
}

void grow(Motion& motion, float from, float to, Node& topping, float size) {
  // The topping is added at set-up, long before anything lands, so it is kept at no size until
  // then.
  topping.setScale(0);
  motion.during(
      from, to, [&topping, size](float t) { topping.setScale(size * t); }, ease::quadOut);
}

void letFall(Motion& motion, Worktop& worktop, const Tipping& tipping, float width) {
  Stream& stream = motion.temporary(worktop.air(), std::make_unique<Stream>(tipping.food, width));
  motion.change(setsOff, lands, stream.head, 1, ease::linear);
  motion.change(runsDry, 1, stream.tail, 1, ease::linear);
  // Copies the Tipping, which is a local of the plan and gone by the time this runs; the
  // references in the copy still lead to the same things.
  const auto run = [&stream, tipping](float t) {
    stream.from = tipping.from();
    stream.to = tipping.to();
    stream.flow = 2.5F * t;
  };
  motion.during(setsOff, 1, run, ease::linear);
}

void splash(Motion& motion, Worktop& worktop, const Tipping& tipping) {
  Spray specks{"effects/droplet", tipping.food.colour, Rect::around(tipping.to(), 16, 4), 7, {30, 20}};
  if (tipping.food.form == Food::Form::powder) {
    specks = {"effects/dust", tipping.food.colour, Rect::around(tipping.to(), 44, 8), 7, {30, 34}, false};
  } else if (tipping.food.form == Food::Form::bits) {
    specks.picture = "effects/bit";
  }
  // Set after the choice above, as the powder case replaces the whole Spray.
  specks.scale = tipping.target.portionScale();
  spray(motion, lands, 1, worktop, specks);
}

void drain(Motion& motion, const Tipping& tipping, float part) {
  if (Node* portion = tipping.source.find("portion")) motion.change(setsOff, runsDry, portion->alpha, 0);
  auto* vessel = dynamic_cast<Vessel*>(&tipping.source);
  if (!vessel) return;
  // Leans the food towards the lip it leaves by: -1 if the spout lies left of the middle of the
  // mouth.
  const float lean = tipping.spout.x < vessel->mouth().centre().x ? -1 : 1;
  motion.during(0.05, tipped, [=](float t) { vessel->setLean(lean * t); });
  motion.during(0.9, 1, [=](float t) { vessel->setLean(lean * (1 - t)); });
  const auto sink = [=, start = vessel->level()](float t) {
    // A level of 0.8 with a part of 0.25 sinks to 0.6. Toppings go along when all is poured out,
    // and a partial pour leaves them as they are.
    vessel->setLevel(start * (1 - part * t));
    if (part >= 1) vessel->mixIn(t);
  };
  motion.during(tipped, 0.92, sink, ease::linear);
}

/// The level to which the target fills, or nothing if the food is to lie on top.
std::optional<float> fillingLevel(const Cast& cast, const Pouring& how) {
  const auto* source = dynamic_cast<Vessel*>(&cast.item());
  const auto& target = cast.target<Vessel>();
  if (how.upTo || !source) return how.upTo;
  // An empty target takes any food as its filling, unless toppings lie in it; otherwise the two
  // foods must be equal.
  const bool alike = target.empty() ? !target.hasToppings() : target.food() == source->food();
  if (!alike) return {};
  // Half of a source at 0.8 added to a target at 0.5 gives 0.9; a sum above 1 is cut to 1.
  return std::min(1.0F, target.level() + source->level() * how.part);
}

void receive(Motion& motion, const Tipping& tipping, std::optional<float> level, float amount) {
  Vessel& target = tipping.target;
  if (!level) return grow(motion, lands, 1, target.addTopping(tipping.food), amount);
  const Food before = target.empty() ? tipping.food : target.food();
  const auto rise = [&target, before, food = tipping.food, start = target.level(), goal = *level](float t) {
    // At the end the food is wholly the poured one, even where a given level let it into a
    // different food.
    target.blendFood(before, food, t);
    target.setLevel(blend(start, goal, t));
  };
  motion.during(lands, 1, rise, ease::linear);
}

}  // namespace

Move pour(const Pouring& how) {
  const auto plan = [how](Motion& motion, const Cast& cast) {
    const auto& target = cast.target<Vessel>();
    const auto level = fillingLevel(cast, how);
    // Filling aims at the chosen spot; a topping goes to the target's next one, asked for before
    // receive() adds it.
    const Tipping tipping = tipOver(motion, cast, level ? how.spot : target.nextSpot(), 24);
    // Goes on tipping the same way by 14 more degrees, say from -52 to -66; copysign keeps the
    // direction for either side.
    motion.during(tipped, 1, [tipping](float t) { tipping.turn(std::copysign(14 * t, tipping.pose.rotation)); });

    const bool thin = tipping.food.form == Food::Form::liquid;
    letFall(motion, cast.worktop, tipping, (thin ? 12.0F : 19.0F) * how.amount * std::sqrt(target.portionScale()));
    splash(motion, cast.worktop, tipping);
    drain(motion, tipping, how.part);
    receive(motion, tipping, level, how.amount);
  };
  return Move{how.ticks, plan} >> how.afterwards;
}

Move drip(int drops) {
  const auto plan = [drops](Motion& motion, const Cast& cast) {
    const Tipping tipping = tipOver(motion, cast, cast.target<Vessel>().nextSpot(), 0);
    constexpr float fall = 0.26F;
    for (int index = 0; index < drops; ++index) {
      auto& drop = motion.temporary(cast.worktop.air(), std::make_unique<stage::Picture>("effects/drip"));
      drop.colour("food", tipping.food.colour).visible = false;
      const auto drips = [&drop, tipping](float t) {
        drop.visible = t < 1;
        drop.moveTo(blend(tipping.from(), tipping.to(), t * t)).setScale(std::min(1.0F, 0.3F + 2.5F * t));
      };
      // Three drops start at 0.3, 0.447 and 0.593, each falling for 0.26; the topping starts to
      // grow at 0.56, when the first lands.
      const float start = blend(tipped, 1 - fall, static_cast<float>(index) / static_cast<float>(drops));
      motion.during(start, start + fall, drips, ease::linear);
    }
    const auto taps = static_cast<float>(drops);
    motion.during(tipped, 1, [=](float t) { tipping.turn(-10 * std::abs(std::sin(t * taps * stage::pi))); });
    grow(motion, tipped + fall, 1, tipping.target.addTopping(tipping.food), 0.62F);
  };
  return Move{23, plan} >> goHome();
}

Move shake() {
  const auto plan = [](Motion& motion, const Cast& cast) {
    const Tipping tipping = tipOver(motion, cast, cast.target<Vessel>().nextSpot(), 10);
    const auto rattle = [tipping](float t) {
      const float swing = std::sin(t * 6 * stage::pi);
      tipping.pose.moved(Point{-5, 9} * swing).applyTo(tipping.source);
    };
    motion.during(tipped, 1, rattle, ease::linear);
    // Taken from the pose at rest, so the grains do not swing with the rattle.
    const Point spout = tipping.pose.transform()(tipping.spout);
    constexpr int grains = 30;
    constexpr float fall = 0.24F;
    for (int index = 0; index < grains; ++index) {
      auto& grain = motion.temporary(cast.worktop.air(), std::make_unique<stage::Picture>("effects/grain"));
      grain.colour("food", tipping.food.colour).visible = false;
      const Point landing = tipping.to() + Point{20 * jitter(index), 5 * jitter(index, 1)};
      const auto falls = [&grain, spout, landing](float t) {
        grain.visible = t < 1;
        // The fall speeds up: half way through its time a grain is half way across but 0.35 of the
        // way down.
        grain.moveTo({blend(spout.x, landing.x, t), blend(spout.y, landing.y, t * (0.4F + 0.6F * t))});
      };
      const float start = blend(tipped, 1 - fall, static_cast<float>(index) / grains);
      motion.during(start, start + fall, falls, ease::linear);
    }
    grow(motion, tipped + fall, 1, tipping.target.addTopping("food/pinch", tipping.food.colour), 1);
  };
  return Move{23, plan} >> goHome();
}

Move recap() {
  return {7, [](Motion& motion, const Cast& cast) {
            Node& cap = cast.target().layer("cap");
            cap.visible = true;
            motion.change(0, 0.4, cap.alpha, 1);
            // The reverse of popCap(), with the easings swapped so that the cap comes back along
            // the same kind of arc. It relies on the cap's own place being at x, y and rotation 0.
            motion.change(0, 1, cap.x, 0, ease::quadOut);
            motion.change(0, 1, cap.rotation, 0, ease::quadOut);
            motion.change(0, 1, cap.y, 0, ease::quadIn);
          }};
}

Move uncap() {
  return {9, [](Motion& motion, const Cast& cast) { popCap(motion, 0, 1, cast.target()); }};
}

}  // namespace kitchen
