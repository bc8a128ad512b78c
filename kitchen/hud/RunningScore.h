#pragma once

#include "kitchen/Basics.h"
#include "stage/Text.h"

namespace kitchen {

/// The points that a level has earned so far, on a badge beside the clock.
class RunningScore final : public Node {
 public:
  /// Each step done earns `pointsAStep`.
  explicit RunningScore(int pointsAStep);

  void show(int points);
  /// Stands just left of what the box holds, such as the clock, so that neither covers the other.
  void standLeftOf(Rect other);
  const std::string& text() const { return scoreText.text; }

 private:
  int pointsAStep_;
  stage::Text& scoreText;
  /// The score after the next step, set unseen so that its figures are ready when it comes.
  stage::Text& nextScore_;
};

}  // namespace kitchen
