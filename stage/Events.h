#pragma once

#include "stage/Geometry.h"

namespace stage {

class Node;

/// All of these bubble from the target to the root, except `rollOut`, which goes to each node that the pointer left.
enum class Pointer { press, release, click, move, over, out, rollOut };

struct PointerEvent {
  Pointer type{};
  Node& target;
  Point position;
  bool buttonDown = false;
};

/// A finger does not hover: when it lifts, the pointer is over nothing.
enum class PointerKind { mouse, finger };

enum class Cursor { arrow, hand, hidden };

enum class Key { back, left, right, pageUp, pageDown, home, end };

enum class Orientation { standard, upsideDown, rotatedLeft, rotatedRight };

struct OrientationChange {
  Orientation from{};
  Orientation to{};
  bool widerThanHigh = false;
  bool cancelled = false;
};

}  // namespace stage
