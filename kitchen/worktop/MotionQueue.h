#pragma once

#include <deque>
#include <optional>

#include "kitchen/worktop/Motion.h"

namespace kitchen {

/// Plays motions one after another on the ticks. They never hold up the rules: a step may be armed while one is
/// still playing, and a player who acts on it at once only hurries them to their ends.
class MotionQueue {
 public:
  /// The move takes `ticks`, or its own fewest if that is more. `ended` is called when it ends, hurried or not.
  void add(Move move, const Cast& cast, int ticks, std::function<void()> ended = {});
  void tick();
  void hurry();

  bool idle() const { return queue_.empty(); }
  /// Whether a motion that is still to end takes the thing part, as its item or its target.
  bool moves(const Thing& thing) const;
  /// Of the motion that is playing, from 0 to 1.
  float progress() const;
  /// How many have ended, which tells one from the next.
  int ended() const { return ended_; }

 private:
  struct Turn {
    Move move;
    Cast cast;
    int length;
    int elapsed = 0;
    std::unique_ptr<Motion> motion = {};
    std::function<void()> ended = {};
  };

  void catchUp();

  std::deque<Turn> queue_;
  int ended_ = 0;
};

}  // namespace kitchen
