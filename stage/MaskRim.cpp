#include "stage/MaskRim.h"

#include <algorithm>

namespace stage {
namespace {

float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

/// Beyond this turn at a corner, about 150 degrees, the rim's corners would lie far out along a spike.
constexpr float leastCosineOfHalfTheTurn = 0.25F;

}  // namespace

std::optional<MaskRim> MaskRim::around(const Polygon& corners, std::span<const Point> normals, float feather) {
  const size_t count = corners.size();
  if (count < 3 || normals.size() != count) return std::nullopt;
  // At each corner the rim is cut along the line halfway between its two sides, where their fades are equal.
  std::vector<Point> outer(count);
  std::vector<Point> inner(count);
  for (size_t corner = 0; corner < count; ++corner) {
    const Point before = normals[(corner + count - 1) % count];
    const Point after = normals[corner];
    const Point between = before + after;
    if (between.length() == 0) return std::nullopt;
    const Point halfway = between * (1 / between.length());
    const float cosine = dot(before, halfway);
    if (cosine < leastCosineOfHalfTheTurn) return std::nullopt;
    const Point reach = halfway * (feather / 2 / cosine);
    outer[corner] = corners[corner] - reach;
    inner[corner] = corners[corner] + reach;
  }
  MaskRim rim;
  rim.pieces.reserve(count);
  for (size_t side = 0; side < count; ++side) {
    const size_t next = (side + 1) % count;
    const Point along = corners[next] - corners[side];
    // Inwards and along the side make the turn that every corner of a convex outline makes too.
    const float turn = cross(along, normals[side]);
    if (turn * cross(along, corners[(next + 1) % count] - corners[next]) < 0) return std::nullopt;
    if (dot(inner[next] - inner[side], along) <= 0) return std::nullopt;
    const std::array<Point, 4> corners{outer[side], outer[next], inner[next], inner[side]};
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    rim.pieces.push_back({corners, {left.x, top.y, right.x - left.x, bottom.y - top.y}});
  }
  return rim;
}

}  // namespace stage
