#pragma once

#include "kitchen/worktop/Motion.h"
#include "kitchen/worktop/MotionQueue.h"

namespace kitchen {

class Level;

/// What the gestures that follow the hand share: the sign on the worktop that shows where to put the finger, the
/// row's motion played as far as the hand has got, and a looping effect that is heard only while the hand works.
class Feel {
 public:
  /// Shows the sign on `at` (at its middle, or at `where` on the stage) and starts the effect, silent.
  void begin(Level& level, const std::string& sign, const Node* at, std::optional<int> effect, const Move& move,
             const Cast& cast, std::optional<Point> where = {});
  /// The hand works: the sign goes and the effect is heard, unless the game must be silent.
  void moving(Level& level);
  /// The hand rests: the sign comes back and the effect falls silent.
  void resting(Level& level);
  /// From 0 to 1; it only goes forward. The motion starts with the first step forward, from where the things then
  /// stand, once whatever still moves them has ended.
  void follow(float progress);
  /// Stops the effect and leaves the effect volume where a game may have it, so that what sounds next is heard.
  void end(Level& level);

 private:
  Ref<Node> sign_;
  bool signShown_ = false;
  std::optional<int> effect_;
  Move move_;
  std::optional<Cast> cast_;
  MotionQueue* queue_ = nullptr;
  std::unique_ptr<Motion> motion_;
  float progress_ = 0;
  bool begun_ = false;
};

}  // namespace kitchen
