#pragma once

#include "kitchen/Basics.h"
#include "stage/Text.h"

namespace kitchen {

/// The count-down of a level. At zero it rests, and the level goes on.
class LevelClock final : public Node {
 public:
  LevelClock(int seconds, int ticksPerSecond);

  void tick();
  int secondsLeft() const { return levelTime; }
  const std::string& text() const { return txtTime.text; }

 private:
  int ticksPerSecond_;
  int levelTime;
  int tempTime = 0;
  stage::Text& txtTime;
};

/// "01:59" for 119.
std::string getGameTime(int seconds);

}  // namespace kitchen
