/*
 * Cuts a sponge in two, stacks layers and drops trimmings on a cake. The new pieces are made while
 * a motion is being set up and stay hidden until their moment comes, so their final places can be
 * read off first and the paths led there. ringOnTop supplies places that layOn can use, and
 * emptied clears the bowl afterwards.
 */
#include "kitchen/motions/Assembling.h"

#include <algorithm>

#include "kitchen/effects/Spray.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/Vessel.h"
#include "stage/Picture.h"

namespace kitchen {
namespace {

// The thing itself counts first, then the guests directly on it, in their order. Guests of guests
// are not searched.
CakeLayer& layerOn(Thing& thing) {
  if (auto* layer = dynamic_cast<CakeLayer*>(&thing)) return *layer;
  for (Thing* guest : thing.guests()) {
    if (auto* layer = dynamic_cast<CakeLayer*>(guest)) return *layer;
  }
  throw std::logic_error("'" + thing.name + "' holds no layer of cake to cut");
}

}  // namespace

Move splitInTwo(std::string onto) {
  const auto plan = [onto](Motion& motion, const Cast& cast) {
    constexpr float cutEnds = 0.45F;
    CakeLayer& bottom = layerOn(cast.target());
    Thing& plate = cast.worktop.thing(onto);
    auto& top = plate.hold("cake", std::make_unique<CakeLayer>(bottom.sponge()));
    // The top is put on the plate first just to learn its pose there. It is then lifted, and the
    // pose is kept as the goal of the last glide.
    const Pose onPlate = Pose::of(top);
    cast.worktop.lift(top);
    // A deep sponge loses its top storey; a thin one is cut through its middle.
    const int storeys = bottom.storeys();
    // With 3 storeys the cut lies 2 layer heights up; with 1 it lies half a height up.
    const float cutAt = storeys > 1 ? static_cast<float>(storeys - 1) * CakeLayer::height : CakeLayer::height / 2;
    // The top half starts where it was cut from, and rises off the bottom one.
    const Pose cutOff = Pose::of(bottom.toStage()).moved({0, -cutAt});
    cutOff.applyTo(top);
    top.visible = false;

    // A knife goes through from the right at the height of the cut.
    auto knife = std::make_unique<stage::Picture>("props/knife");
    const Rect sponge = bottom.toStage()(bottom.drawnBox());
    const float y = sponge.bottom() - cutAt - CakeLayer::height * 0.05F;
    Node& blade = motion.temporary(cast.worktop, std::move(knife));
    blade.moveTo({sponge.right() + 90, y});
    motion.change(0, cutEnds, blade.x, sponge.x - 10, ease::quadInOut);
    motion.change(cutEnds - 0.08F, cutEnds, blade.alpha, 0);
    // The top appears in the same step as the bottom loses a storey, so the sponge looks whole
    // until the knife is through. A sponge of one storey stays at one.
    motion.at(cutEnds, [&top, &bottom, storeys] {
      top.visible = true;
      bottom.setStoreys(std::max(storeys - 1, 1));
    });
    motion.glide(cutEnds, 1, top, Pose::of(plate.seat().toStage() * onPlate.transform()), 40);
    motion.at(1, [&worktop = cast.worktop, &top, &plate] { worktop.setInto(top, plate); });
    sparkle(motion, 0.3F, 0.6F, cast.worktop, Rect::around({sponge.centre().x, y}, sponge.width, 20));
  };
  // The plan has its own copy of the name, so the parameter can be moved from here.
  return Move{30, plan, {std::move(onto)}};
}

Move stackOnFilling() {
  // The filling has to be laid before the stacking starts, so that it ends up under the new layer.
  return cue([](const Cast& cast) { cast.target<Cake>().layFilling(); }) >> stack();
}

std::vector<CakePoint> ringOnTop(int count, float reach, float turnedBy) {
  std::vector<CakePoint> ring;
  ring.reserve(static_cast<size_t>(count));
  for (int index = 0; index < count; ++index) {
    // Four places come out at 270, 0, 90 and 180 degrees, turned by turnedBy. A count of 0 gives
    // an empty ring and divides by nothing.
    ring.push_back(
        {std::fmod(270 + turnedBy + 360.0F * static_cast<float>(index) / static_cast<float>(count), 360.0F), reach, 0});
  }
  return ring;
}

Move layOn(const std::string& picture, const std::vector<CakePoint>& places) {
  const auto plan = [picture, places](Motion& motion, const Cast& cast) {
    Thing& bowl = cast.item();
    auto& cake = cast.target<Cake>();
    // The height is read before the first piece is added, so the pieces share one base and do not
    // climb on each other.
    const float top = cake.section().height();
    cast.worktop.lift(bowl);
    // The bowl is held tipped over the back of the cake while the pieces come out.
    const Point over = cake.toStage()(cake.pointAt({270, 0.5F, top + 90}));
    const Pose tipped = Pose::of(bowl).turned(-38).pinned(bowl.drawnBox().centre(), over);
    motion.glide(0, 0.2F, bowl, tipped, 10);
    const auto count = static_cast<float>(places.size());
    // Five pieces start 0.144 apart, at 0.18, 0.324 and so on. Each falls for 1.6 times that gap,
    // so the next sets off before it has settled. The lower bound of 1 avoids dividing by zero
    // when there are no places.
    const float each = 0.72F / std::max(count, 1.0F);
    int index = 0;
    for (CakePoint place : places) {
      place.height += top;
      Node& piece = cake.addTrimming(std::make_unique<stage::Picture>(picture), place);
      piece.visible = false;
      const float start = 0.18F + each * static_cast<float>(index++);
      // The mouth of the bowl is a point on the stage, but a piece moves in its parent's space, so
      // the start is converted.
      const Point from = piece.parent()->toStage().inverse()(over);
      const auto falls = [&piece, from, to = piece.position(), turn = 30 * jitter(index, 3)](float t) {
        piece.visible = true;
        // The squared time on y alone bends the path: at half time a piece is halfway across but
        // just a quarter of the way down.
        piece.moveTo({blend(from.x, to.x, t), blend(from.y, to.y, t * t)}).rotation = turn * (1 - t);
        piece.setScale(blend(0.6F, 1.0F, t));
      };
      motion.during(start, start + each * 1.6F, falls, ease::linear);
    }
  };
  return Move{12 + 4 * static_cast<int>(places.size()), plan};
}

Move emptied() {
  return cue([](const Cast& cast) {
    auto& bowl = cast.item<Vessel>();
    // What still lies in the bowl is mixed in first, then the level drops to 0 with the food kept
    // the same.
    bowl.mixIn(1);
    bowl.fill(bowl.food(), 0);
  });
}

}  // namespace kitchen
