#pragma once

#include "kitchen/Basics.h"

namespace kitchen {

/// Where and how a thing stands in its parent's space. `{402, 404}` is a pose, and so is `{402, 404, 0.8}`.
struct Pose {
  float x = 0;
  float y = 0;
  float scale = 1;
  float rotation = 0;
  bool mirrored = false;

  static Pose of(const Node& node);
  static Pose of(const stage::Transform& transform);

  Point position() const { return {x, y}; }
  stage::Transform transform() const;
  void applyTo(Node& node) const;

  Pose moved(Point by) const;
  Pose turned(float degrees) const;
  /// The same size and turn, placed so that the thing's own point `local` lies at `at`.
  Pose pinned(Point local, Point at) const;
};

}  // namespace kitchen
