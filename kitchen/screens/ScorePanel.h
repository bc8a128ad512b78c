#pragma once

#include "kitchen/screens/Screen.h"

namespace kitchen {

/// Sums up the level just finished, in a game whose levels come in a row.
class ScorePanel final : public Screen {
 public:
  explicit ScorePanel(GameRoot& game);
};

}  // namespace kitchen
