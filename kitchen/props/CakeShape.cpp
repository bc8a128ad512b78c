/*
 * Works out where points of a round cake are seen and draws its cuts and wedges there as flat
 * polygons. `CakePoint::seen()` is the one projection, so faces, knife marks and wedges meet at
 * the same edges. Each shape is a coloured box masked by its outline, and lines are built from the
 * same fills.
 */
#include "kitchen/props/CakeShape.h"

#include <algorithm>

#include "stage/Shapes.h"

namespace kitchen {
namespace {

using stage::Polygon;

constexpr float frostedRadius = CakeLayer::radius + 3;
constexpr float frostedDepthRadius = CakeLayer::depthRadius + 1;
constexpr Colour topLight = rgb(0xfffefa);
constexpr Colour sideLight = rgb(0xf8f0de);

void fill(Node& into, const Polygon& outline, Colour colour) {
  into.add<stage::Fill>(stage::boxAround(outline).grown(1), colour).mask = outline;
}

// Each stretch is a hexagon 2 wide whose pointed ends reach 0.6 past its points, so that
// neighbours overlap at corners. The lower bound on the length keeps two equal points from
// dividing by zero.
void stroke(Node& into, const std::vector<Point>& path) {
  constexpr float halfWidth = 1;
  for (size_t i = 1; i < path.size(); ++i) {
    const Point from = path[i - 1];
    const Point to = path[i];
    const Point along = (to - from) * (halfWidth / std::max((to - from).length(), 0.01F));
    const Point across{-along.y, along.x};
    fill(into, {from - along * 0.6F, from + across, to + across, to + along * 0.6F, to - across, from - across},
         palette::cocoa);
  }
}

// The outline is a copy because it is closed here by repeating its first point; it must not be
// empty.
void fillAndStroke(Node& into, Polygon outline, Colour colour) {
  fill(into, outline, colour);
  outline.push_back(outline.front());
  stroke(into, outline);
}

Polygon upright(float angle, float reach, float bottom, float top) {
  return {CakePoint{angle, 0, bottom}.seen(), CakePoint{angle, 0, top}.seen(), CakePoint{angle, reach, top}.seen(),
          CakePoint{angle, reach, bottom}.seen()};
}

// Both ends are included, which makes nine points: from 0 to 80 there is one every 10 degrees.
Polygon arc(float from, float to, float height) {
  constexpr int steps = 8;
  Polygon points;
  for (int step = 0; step <= steps; ++step) {
    points.push_back(CakePoint{blend(from, to, static_cast<float>(step) / steps), 1, height}.seen());
  }
  return points;
}

}  // namespace

// The circle is flattened to 88 by 25, and y grows downwards: the front of the side is 25 below
// the middle, and height is taken off.
Point CakePoint::seen() const {
  const float turn = stage::radians(angle);
  return {std::cos(turn) * reach * frostedRadius, std::sin(turn) * reach * frostedDepthRadius - height};
}

// Two layers with a filling between them come to 27 + 12 + 27 = 66.
float CrossSection::top() const {
  float top = 0;
  for (const Stratum& stratum : strata) top += CakeLayer::height + (stratum.onFilling ? fillingDepth : 0);
  return top;
}

void CrossSection::drawFace(Node& into, float angle, Colour light) const {
  Node& face = into.add<Node>();
  face.tint = light;
  Polygon whole = upright(angle, 1, 0, height());
  fill(face, whole, frosting * topLight);
  float floor = 0;
  for (const Stratum& stratum : strata) {
    // The frosting that the face is filled with shows between the layers.
    if (stratum.onFilling) floor += fillingDepth;
    constexpr float filling = 4;
    // The cut stops 4 short of the layer's height and at 0.93 of the reach, which leaves frosting
    // above it and at the side. With a filling between, two layers are painted from 0 to 23 and
    // from 39 to 62.
    const Polygon cut = upright(angle, 0.93F, floor, floor + CakeLayer::height - filling);
    fill(face, cut, stratum.colour);
    if (stratum.crumb) {
      Node& crumb = face.add<Node>();
      crumb.add<stage::Picture>("props/cakeCrumb", Point{0, -floor});
      crumb.mask = cut;
    }
    floor += CakeLayer::height;
  }
  // The outline comes last, so that it lies over the layers.
  whole.push_back(whole.front());
  stroke(face, whole);
}

void CrossSection::drawCutLine(Node& into, float angle, float level) const {
  stroke(into, {{0, -height()}, CakePoint{angle, 1, height()}.seen(), CakePoint{angle, 1, level}.seen()});
}

void CrossSection::drawWedge(Node& into, float from, float to) const {
  // Only the front half of the side faces the player.
  const float first = std::max(from, 0.0F);
  Polygon side = arc(first, to, 0);
  side.push_back(CakePoint{to, 1, height()}.seen());
  side.push_back(CakePoint{first, 1, height()}.seen());
  fillAndStroke(into, side, frosting * sideLight);

  Polygon top = arc(from, to, height());
  top.push_back({0, -height()});
  fillAndStroke(into, top, frosting * topLight);
}

}  // namespace kitchen
