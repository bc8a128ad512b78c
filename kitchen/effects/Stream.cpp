/*
 * Draws the part of one fixed curve that lies between `tail` and `head`, so moving those two and
 * `flow` from outside is what animates it. Bits are drawn as loose grains, other food as a ribbon
 * in two layers, with grains on top if it is dry. Ribbon and grains both take their place from the
 * same curve.
 */
#include "kitchen/effects/Stream.h"

#include <algorithm>

#include "kitchen/effects/Spray.h"
#include "stage/Painter.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

const stage::PictureInfo& pictureCalled(std::string_view name) { return stage::current().manifest().picture(name); }

}  // namespace

// At t = 0 this is `from` and at t = 1 it is `to`; at 0.5 it is 0.625 of the way across but only
// 0.3 of the way down.
Point Stream::along(float t) const {
  // Thrown sideways at first, and falling ever faster.
  return {blend(from.x, to.x, t * (1.5F - 0.5F * t)), blend(from.y, to.y, t * (0.2F + 0.8F * t))};
}

float Stream::widthAt(float t) const {
  // A powder fans out as it falls, and a liquid draws thin.
  const float body = food_.dry() ? 0.75F + 0.4F * t : 1.1F - 0.45F * t + 0.06F * std::sin(t * 14 - flow * 9);
  // Rounds off the leading end within 0.05 of the head; with the next line, the width comes to 0
  // at both ends of the stream.
  const float tip = std::clamp((head - t) / 0.05F, 0.0F, 1.0F);
  const float end = std::clamp((t - tail) / (0.1F + tail), 0.0F, 1.0F);
  return width_ * body * std::sqrt(tip * (2 - tip) * end);
}

void Stream::paint(stage::Painter& painter) const {
  if (head <= tail) return;
  if (food_.form == Food::Form::bits) return paintGrains(painter, "effects/bit", 12, 0.9F);
  paintRibbon(painter, "food", food_.colour);
  paintRibbon(painter, "lines", {});
  if (food_.dry()) paintGrains(painter, "effects/grain", 34, 1.25F);
}

void Stream::paintRibbon(stage::Painter& painter, std::string_view layer, Colour colour) const {
  const stage::PictureInfo& picture = pictureCalled(food_.dry() ? "effects/dryStream" : "effects/stream");
  const stage::Texture texture = painter.canvas().sprite(picture.layer(layer), 1);
  const float drawnWidth = picture.area("width").width;
  // The picture's middle row is drawn out along the curve.
  const auto edge = [&](float t, float u) -> stage::Vertex {
    const Point way = along(t + 0.01F) - along(t - 0.01F);
    // At right angles to the flow, scaled so that the picture's "width" area spans widthAt(t). The
    // floor of 0.001 avoids dividing by zero where the curve has no length, as when both ends
    // coincide.
    const Point across = Point{way.y, -way.x} * (widthAt(t) / drawnWidth / std::max(way.length(), 0.001F));
    return {along(t) + across * texture.box.at(u, 0).x, {u, 0.5F}, colour};
  };
  constexpr int pieces = 40;
  for (int piece = 0; piece < pieces; ++piece) {
    const float upper = blend(tail, head, static_cast<float>(piece) / pieces);
    const float lower = blend(tail, head, static_cast<float>(piece + 1) / pieces);
    painter.draw(texture, {edge(upper, 0), edge(upper, 1), edge(lower, 1), edge(lower, 0)});
  }
}

void Stream::paintGrains(stage::Painter& painter, std::string_view picture, int count, float scatter) const {
  for (int grain = 0; grain < count; ++grain) {
    // Grains are evenly spaced and wrap round as `flow` grows: of 12 with a flow of 0.5, grain 9
    // goes from 0.75 to 0.25. Its jitter hangs on its index alone, so it keeps its turn and size
    // on the way.
    const float t = std::fmod(static_cast<float>(grain) / static_cast<float>(count) + flow, 1.0F);
    if (t < tail || t > head) continue;
    const Point at = along(t) + Point{jitter(grain) * scatter * width_ * (0.3F + 0.7F * t), 0};
    const stage::Transform place =
        Pose{at.x, at.y, 0.9F + 0.25F * jitter(grain, 1), 180 * jitter(grain, 2)}.transform();
    for (const stage::SpriteInfo& sprite : pictureCalled(picture).layers) {
      const stage::Texture texture = painter.canvas().sprite(sprite, 1);
      std::vector<stage::Vertex> quad;
      for (const Point uv : stage::corners({0, 0, 1, 1})) {
        quad.push_back({place(texture.box.at(uv.x, uv.y)), uv, sprite.slot.empty() ? Colour{} : food_.colour});
      }
      painter.draw(texture, std::move(quad));
    }
  }
}

}  // namespace kitchen
