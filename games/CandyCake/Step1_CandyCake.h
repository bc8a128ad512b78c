#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Food.h"

namespace candy {

/// The white cake batter with rainbow sprinkles: the wet things in a medium bowl, the dry ones in a large one.
class Step1_CandyCake final : public kitchen::Level {
 public:
  Step1_CandyCake();

 private:
  void mixTheEggWhites();
  void mixTheBatter();
  /// The mixer into the large bowl, and a tap to mix it to `result` over the bowl's `mixing` frames.
  void blend(int take, int press, int hint, kitchen::Food result, float level, stage::Span mixing);
};

}  // namespace candy
