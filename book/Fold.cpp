/*
 * Works out the crease from the sheet and the pulled point. The corner is first held within reach
 * of the spine, then the crease, its foot and the flap's angle follow from it, and at the end the
 * x values are mirrored for a left-hand sheet.
 */
#include "book/Fold.h"

#include <algorithm>

namespace book {

using namespace stage;

namespace {

Point tethered(Point point, Point anchor, float length) {
  const float distance = (point - anchor).length();
  return distance > length ? blend(anchor, point, length / distance) : point;
}

}  // namespace

Point restingCorner(const Rect& sheet, Side side, Edge edge) {
  return {side == Side::left ? -sheet.width : sheet.width, edge == Edge::top ? sheet.y : sheet.bottom()};
}

Fold::Fold(const Rect& sheet, Side side, Edge edge, Point pulledTo) : reach_(2 * (sheet.width + sheet.height)) {
  // Worked out for a right-hand sheet; a left-hand one is its mirror image.
  const float mirror = side == Side::left ? -1 : 1;
  const Point rest = restingCorner(sheet, Side::right, edge);
  const Point nearEndOfSpine{0, rest.y};
  const Point farEndOfSpine{0, edge == Edge::top ? sheet.bottom() : sheet.y};

  // Paper cannot stretch, so the corner stays within a page width of the near end of the spine and
  // a diagonal of the far end.
  corner = tethered({pulledTo.x * mirror, pulledTo.y}, nearEndOfSpine, sheet.width);
  corner = tethered(corner, farEndOfSpine, std::hypot(sheet.width, sheet.height));

  // The crease lies halfway between the corner and its resting place, square to the line that joins them.
  const Point half = (rest - corner) * 0.5F;
  constexpr float barelyLifted = 0.001F;
  // Keeps the division by half.x below away from zero.
  const bool flat = half.x < barelyLifted;
  if (flat) corner = rest;
  outward = flat ? Point{1, 0} : half * (1 / half.length());
  // With rest.x 300 and half (60, 30), the crease meets the edge at 300 - 60 - 15 = 225.
  foot = flat ? rest : Point{std::max(0.0F, rest.x - half.x - half.y * half.y / half.x), rest.y};
  flapRotation = mirror * 2 * degrees(std::atan2(outward.y, outward.x));

  for (Point* point : {&corner, &foot, &outward}) point->x *= mirror;
}

Polygon Fold::spineSide(float beyond) const {
  const Point middle = foot + outward * beyond;
  const Point along = Point{-outward.y, outward.x} * reach_;
  const Point inward = outward * -reach_;
  return {middle - along, middle + along, middle + along + inward, middle - along + inward};
}

}  // namespace book
