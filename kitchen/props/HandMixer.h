#pragma once

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// An electric whisk. Its origin is between the ends of its beaters.
class HandMixer final : public Thing {
 public:
  explicit HandMixer(Colour body);

  /// How it lies on the worktop: on its beaters and its heel.
  static Pose lying(float x, float y) { return {x, y, 1, 40}; }

  /// Shows the beaters at one of their turns; at turn 0 the switch is off.
  void whirl(int turn);

 private:
  Node& beaters(int turn) const;
};

namespace props {
inline auto handMixer(Colour body = palette::coral) { return std::make_unique<HandMixer>(body); }
}  // namespace props

}  // namespace kitchen
