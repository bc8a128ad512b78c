/*
 * Builds up and decorates a cake: layers land with a bounce, sprinkles fall from a moving shaker,
 * and toppers go into marked spots. Sprinkles are put on the cake at their final places first,
 * hidden, and each is then animated from the spout to its place. A spot's guide is faded in by
 * `showGuide` and out again by `placeTopper`.
 */
#include "kitchen/motions/Topping.h"

#include "kitchen/effects/Spray.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/Vessel.h"

namespace kitchen {
namespace {

/// The golden ratio spreads a row of numbers over 0 to 1 with no clumps.
float evenly(int index) { return std::fmod(static_cast<float>(index) * 0.618034F, 1.0F); }

std::vector<CakePoint> sprinklePlaces(float height) {
  constexpr int onTop = 34;
  constexpr int onSide = 96;
  std::vector<CakePoint> places;
  places.reserve(onTop + onSide);
  for (int index = 0; index < onTop; ++index) {
    // The square root spreads the strands evenly by area; without it they would crowd at the
    // centre. The reach grows from 0.12 to 0.7.
    places.push_back({360 * evenly(index), 0.7F * std::sqrt((static_cast<float>(index) + 1) / onTop), height});
  }
  for (int index = 0; index < onSide; ++index) {
    // Spacing is even in the cosine, hence in width as seen from the front, not in angle. Stopping
    // at 0.95 leaves 0.05 for the jitter before `acos` would leave its range.
    const float across = blend(-0.95F, 0.95F, evenly(index)) + 0.015F * jitter(index);
    const float up = static_cast<float>(index) / onSide;
    // They thin out towards the top.
    places.push_back({stage::degrees(std::acos(across)), 1, 3 + height * 0.25F * (up + up * up * up)});
  }
  return places;
}

}  // namespace

Move stack() {
  const auto bounce = [](Motion& motion, const Cast& cast) {
    const auto squash = [&layer = cast.item()](float t) {
      // The sine is 0 at both ends, so the layer finishes at scale 1; halfway it is 1.04 wide and
      // 0.91 high.
      const float give = std::sin(t * stage::pi);
      layer.scaleX = 1 + 0.04F * give;
      layer.scaleY = 1 - 0.09F * give;
    };
    motion.during(0, 1, squash, ease::linear);
  };
  return putOn() >> Move{3, bounce};
}

Move sprinkle(std::vector<Colour> colours) {
  const auto plan = [colours = std::move(colours)](Motion& motion, const Cast& cast) {
    constexpr float tipped = 0.2F;
    constexpr float fall = 0.24F;
    Thing& shaker = cast.item();
    auto& cake = cast.target<Cake>();
    const float height = cake.section().height();
    // The shaker crosses the cake from right to left.
    const auto spoutAt = [&cake, height](float t) {
      // The sine runs through four full waves, which shake the spout 7 up and down on its way
      // across.
      return cake.pointAt({0, blend(0.7F, -0.6F, t), height + 70 - 7 * std::sin(t * 8 * stage::pi)});
    };
    const auto shakerAt = [&cake, &shaker, spoutAt](float t) {
      return Pose::of(shaker).turned(-135).pinned(shaker.point("spout"), cake.toStage()(spoutAt(t)));
    };
    cast.worktop.lift(shaker);
    motion.glide(0, tipped, shaker, shakerAt(0));
    motion.during(
        tipped, 1, [&shaker, shakerAt](float t) { shakerAt(t).applyTo(shaker); }, ease::linear);

    int index = 0;
    for (const CakePoint& place : sprinklePlaces(height)) {
      Node& strand = cake.addTrimming(std::make_unique<stage::Picture>("props/sprinkle"), place);
      // The colours are dealt out in rotation, beginning with the second if there are several. The
      // list must not be empty, since its size is the divisor.
      strand.tint = colours[static_cast<size_t>(++index) % colours.size()];
      strand.visible = false;
      // A strand starts falling roughly as the shaker passes over it: one at the right edge has
      // about 0.08 here, one at the left edge about 0.92, before the jitter.
      const float across = 0.5F - place.seen().x / (2.4F * CakeLayer::radius) + 0.08F * jitter(index, 1);
      const float start = blend(tipped, 1 - fall, across);
      // This turns the start time back into the shaker's own progress, which holds only because
      // the shaker's motion is linear.
      const Point from = spoutAt((start - tipped) / (1 - tipped));
      const auto falls = [&strand, from, to = strand.position(), turn = 90 * jitter(index, 2)](float t) {
        strand.visible = true;
        strand.moveTo({blend(from.x, to.x, t), blend(from.y, to.y, t * (0.5F + 0.5F * t))}).rotation = turn + 180 * t;
      };
      motion.during(start, start + fall, falls, ease::linear);
    }
  };
  return Move{20, plan} >> goHome();
}

Move placeTopper() {
  // It stands where the finger was, but well inside the spot, so that it keeps clear of its neighbours.
  constexpr float margin = 14;
  // This has to take effect before the item is put in, as it moves the spot that the item goes to.
  // Without a point of release the spot stays where it is.
  const Move settle{0, [](Motion& /*motion*/, const Cast& cast) {
                      auto& spot = cast.target<MarkedSpot>();
                      if (spot.standsWhereSet && cast.letGoAt) {
                        spot.setAt(spot.seat().toStage().inverse()(*cast.letGoAt), margin);
                      }
                    }};
  return settle + putIn() + Move{10, [](Motion& motion, const Cast& cast) {
                                   auto& spot = cast.target<MarkedSpot>();
                                   motion.change(0.3, 0.9, spot.guide().alpha, 0);
                                   sparkle(motion, 0.4, 1, cast.worktop, spot.toStage()(spot.touchBox()));
                                 }};
}

Move showGuide() {
  return {8, [](Motion& motion, const Cast& cast) { motion.change(0, 1, cast.target<MarkedSpot>().guide().alpha, 1); }};
}

}  // namespace kitchen
