#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace stage {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float radians(float degrees) { return degrees * pi / 180; }
constexpr float degrees(float radians) { return radians * 180 / pi; }

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
  float length() const { return std::hypot(x, y); }
};

constexpr float blend(float from, float to, float t) { return from + (to - from) * t; }
constexpr Point blend(Point from, Point to, float t) { return from + (to - from) * t; }

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect around(Point centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }

  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  /// The point at these fractions of the width and the height.
  constexpr Point at(float across, float down) const { return {x + width * across, y + height * down}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
  bool operator==(const Rect&) const = default;

  bool contains(Point point) const;
  bool contains(const Rect& other) const;
  bool overlaps(const Rect& other) const;
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;
};

/// Everything is laid out in this view, which the platform stretches over the screen.
constexpr Rect view{0, 0, 800, 480};

/// A convex outline, in either winding.
using Polygon = std::vector<Point>;

Polygon corners(const Rect& box);
Polygon ellipse(const Rect& box);
Rect boxAround(const Polygon& outline);
/// Positive when the outline runs clockwise on the screen.
float signedArea(const Polygon& outline);
bool contains(const Polygon& outline, Point point);

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Polygon operator()(Polygon outline) const;
  /// The upright box around the mapped box.
  Rect operator()(const Rect& box) const;
  /// The map that applies `inner` first.
  Transform operator*(const Transform& inner) const;
  Transform inverse() const;
  bool flat() const { return a * d == b * c; }
  /// The larger of its two magnifications.
  float magnification() const;
};

}  // namespace stage
