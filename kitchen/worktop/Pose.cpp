/*
 * Converts between poses, nodes and transforms, with the turn in degrees and mirroring kept as a
 * flag.
 */
#include "kitchen/worktop/Pose.h"

namespace kitchen {

Pose Pose::of(const Node& node) { return {node.x, node.y, node.scaleY, node.rotation, node.scaleX < 0}; }

Pose Pose::of(const stage::Transform& transform) {
  // Size and turn come from c and d, which mirroring leaves alone; a negative determinant tells
  // that it is mirrored.
  return {transform.tx, transform.ty, std::hypot(transform.c, transform.d),
          stage::degrees(std::atan2(-transform.c, transform.d)), transform.a * transform.d < transform.b * transform.c};
}

stage::Transform Pose::transform() const {
  const float cos = std::cos(stage::radians(rotation)) * scale;
  const float sin = std::sin(stage::radians(rotation)) * scale;
  const float side = mirrored ? -1 : 1;
  return {cos * side, sin * side, -sin, cos, x, y};
}

void Pose::applyTo(Node& node) const {
  node.moveTo(position()).setScale(scale);
  node.rotation = rotation;
  if (mirrored) node.scaleX = -scale;
}

Pose Pose::moved(Point by) const { return {x + by.x, y + by.y, scale, rotation, mirrored}; }

Pose Pose::turned(float degrees) const { return {x, y, scale, degrees, mirrored}; }

// If `local` now lands on (30, 40) and `at` is (50, 40), the pose moves by (20, 0).
Pose Pose::pinned(Point local, Point at) const { return moved(at - transform()(local)); }

}  // namespace kitchen
