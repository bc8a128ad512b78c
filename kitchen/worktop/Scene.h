#pragma once

#include "kitchen/worktop/Motion.h"

namespace kitchen {

/// What stands on the worktop from some frame on, and where.
class Scene {
 public:
  void add(Thing& thing, std::optional<Pose> pose) { spots_.push_back({&thing, pose}); }

  /// What is not in the scene slides off to the left, what is new slides in from the right, and the rest glides
  /// to its new spot. With no ticks it is simply there.
  Move change(int ticks) const;

 private:
  struct Spot {
    Thing* thing;
    /// Empty: it stays as it is.
    std::optional<Pose> pose;
  };

  std::vector<Spot> spots_;
};

}  // namespace kitchen
