#pragma once

#include "kitchen/Basics.h"

namespace kitchen {

class Level;

/// A thing that a step puts into the hand by itself, with no take before it.
struct Tool {
  /// Where its copy usually waits until the pointer moves.
  static constexpr Point usualStart{447.65, 228.35};

  std::string thing;
  std::string copyName;
  Point start = usualStart;
  /// How its copy is turned on the stage, in degrees; else as the thing stands.
  std::optional<float> turn = {};
  /// Its copy waits under the pointer, where the hand is, rather than at `start`.
  bool atThePointer = false;

  void putInHand(Level& level) const;
};

}  // namespace kitchen
