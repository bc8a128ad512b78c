#pragma once

#include "kitchen/level/Level.h"

namespace kitchen {

/// The screen that holds the running level and passes it the pointer events and the ticks. It lives for one level.
class Container final : public Node {
 public:
  Container(std::unique_ptr<Level> level, sound::SoundController& snd);
  /// The level also learns when the game must be silent.
  Container(std::unique_ptr<Level> level, GameSound& snd);

  Level& level() const { return level_; }

 private:
  void listen();

  Level& level_;
};

}  // namespace kitchen
