/*
 * Combines and tests boxes, convex outlines and affine maps, with no shared state. Boxes are
 * compared through their edges, and an empty one counts as nothing rather than as a point.
 * Outlines are walked side by side, the last corner joining the first. Transforms map outlines
 * corner by corner but boxes by centre and extent, and multiply so that nested coordinate systems
 * become one map.
 */
#include "stage/Geometry.h"

#include <algorithm>

namespace stage {

bool Rect::contains(Point point) const {
  return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

bool Rect::contains(const Rect& other) const {
  return contains(Point{other.x, other.y}) && contains(Point{other.right(), other.bottom()});
}

// Boxes that merely touch do not overlap, as what they share has no width or no height.
bool Rect::overlaps(const Rect& other) const { return !intersected(other).empty(); }

Rect Rect::united(const Rect& other) const {
  // An empty box must not add its position: a default one would stretch the result to the origin.
  if (empty()) return other;
  if (other.empty()) return *this;
  const float left = std::min(x, other.x);
  const float top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float top = std::max(y, other.y);
  const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  return common.empty() ? Rect{} : common;
}

Polygon corners(const Rect& box) { return {box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}; }

Polygon ellipse(const Rect& box) {
  constexpr int sides = 32;
  Polygon outline;
  for (int side = 0; side < sides; ++side) {
    const float angle = 2 * pi * static_cast<float>(side) / sides;
    outline.push_back(box.at((1 + std::cos(angle)) / 2, (1 + std::sin(angle)) / 2));
  }
  return outline;
}

Rect boxAround(const Polygon& outline) {
  if (outline.empty()) return {};
  const auto [left, right] = std::ranges::minmax(outline, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(outline, {}, &Point::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

float signedArea(const Polygon& outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point from = outline[i];
    const Point to = outline[(i + 1) % outline.size()];
    twice += from.x * to.y - to.x * from.y;
  }
  return twice / 2;
}

bool contains(const Polygon& outline, Point point) {
  const float area = signedArea(outline);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point edge = outline[(i + 1) % outline.size()] - outline[i];
    const Point offset = point - outline[i];
    // Multiplying by the area cancels the winding, so either direction works. A point on an edge
    // gives 0 and counts as inside.
    if ((edge.x * offset.y - edge.y * offset.x) * area < 0) return false;
  }
  return area != 0;
}

Polygon Transform::operator()(Polygon outline) const {
  for (Point& point : outline) point = (*this)(point);
  return outline;
}

Rect Transform::operator()(const Rect& box) const {
  if (box.empty()) return {};
  // A quarter turn has a = d = 0 and b and c of size 1, so a box of 100 by 20 becomes 20 by 100.
  return Rect::around((*this)(box.centre()), std::abs(a) * box.width + std::abs(c) * box.height,
                      std::abs(b) * box.width + std::abs(d) * box.height);
}

Transform Transform::operator*(const Transform& inner) const {
  const Point origin = (*this)(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Transform Transform::inverse() const {
  // Every point then goes to the origin instead of through a division by zero, so callers that
  // need a real inverse test flat() first.
  if (flat()) return {0, 0, 0, 0, 0, 0};
  const float det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

float Transform::magnification() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

}  // namespace stage
