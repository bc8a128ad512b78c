#pragma once

#include "kitchen/Basics.h"
#include "stage/Text.h"

namespace kitchen {

/// The count-down of a level. At zero it rests, and the level goes on.
///
/// As a dial it has a hand instead of figures, which takes a step each "second" and starts on its first. It only
/// measures: after its last step the hand rests there while the level goes on.
class LevelClock final : public Node {
 public:
  LevelClock(int seconds, int ticksPerSecond, bool dial = false);

  void tick();
  int secondsLeft() const { return levelTime; }
  const std::string& text() const { return txtTime.text; }

 private:
  void turnTheHand();
  void showTime();

  int seconds_;
  int ticksPerSecond_;
  int levelTime;
  int tempTime = 0;
  /// The dial's steps so far, which go on past its last.
  int currentTime = 0;
  stage::Text& txtTime;
  /// The next second's, set unseen so that its figures are ready when it comes.
  stage::Text& nextTime_;
  Node* clockHand_ = nullptr;
};

/// "01:59" for 119.
std::string getGameTime(int seconds);

}  // namespace kitchen
