#pragma once

#include <set>

#include "kitchen/level/Level.h"
#include "tools/player/Album.h"
#include "tools/player/Blunders.h"

namespace player {

/// Plays one level, by what it offers. It checks every stop at which it waits until all is still.
class Cook {
 public:
  /// With no `blunders` it plays carefully.
  Cook(harness::Rig& rig, kitchen::Level& level, int number, Album& album, Blunders* blunders = nullptr);

  /// Null once the level is over.
  kitchen::Level* level() const { return level_.get(); }
  int number() const { return number_; }
  /// Whether the motions have ended and the hint card has come to rest.
  bool settled() const;

  /// Makes at most one move and lets one tick pass. Throws Failure.
  void step();

 private:
  void watch();
  void act(const kitchen::Offer& offer);
  void inspect();
  void shoot(const std::string& what);
  [[noreturn]] void fail(const std::string& why) const;

  harness::Rig& rig_;
  stage::Ref<kitchen::Level> level_;
  int number_;
  Album& album_;
  Blunders* blunders_;

  std::set<int> framesReached_;
  int ticksSinceNewFrame_ = 0;
  int hint_ = 0;
  int ticksSinceNewHint_ = 0;
  int lastMotionShot_ = -1;
  int lastFrameShot_ = 0;
};

}  // namespace player
