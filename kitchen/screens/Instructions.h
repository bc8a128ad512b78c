#pragma once

#include "kitchen/screens/Screen.h"

namespace kitchen {

/// How to play, in moving pictures that need no words.
class Instructions final : public Screen {
 public:
  Instructions(GameRoot& game, Action play);
};

}  // namespace kitchen
