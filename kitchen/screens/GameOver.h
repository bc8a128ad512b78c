#pragma once

#include "kitchen/screens/Screen.h"

namespace kitchen {

/// The final screen: the dish in a shower of confetti, the total score and a prize.
class GameOver final : public Screen {
 public:
  explicit GameOver(GameRoot& game);

  void report(stage::Report& report) const override;

 private:
  void showResult(Node& finalPopup);

  int totalScore_;
  int rating_;
};

}  // namespace kitchen
