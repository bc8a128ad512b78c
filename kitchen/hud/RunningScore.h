#pragma once

#include "kitchen/Basics.h"
#include "stage/Text.h"

namespace kitchen {

/// The points that a level has earned so far, on a badge beside the clock.
class RunningScore final : public Node {
 public:
  RunningScore();

  void show(int points);
  const std::string& text() const { return scoreText.text; }

 private:
  stage::Text& scoreText;
};

}  // namespace kitchen
