#pragma once

#include "kitchen/Basics.h"

namespace kitchen {

/// Paper and a game's own motif, tumbling down over the whole view without end.
class Confetti final : public Node {
 public:
  explicit Confetti(const std::string& motif);

 private:
  void fall();

  int ticks_ = 0;
};

}  // namespace kitchen
