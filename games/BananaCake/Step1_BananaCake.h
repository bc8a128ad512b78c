#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Food.h"

namespace banana {

/// The banana and walnut batter.
class Step1_BananaCake final : public kitchen::Level {
 public:
  Step1_BananaCake();

 private:
  /// The mixer is put in the big bowl and runs while the level plays these frames.
  void blend(int frame, int hintNumber, const std::string& sentence, kitchen::Span running, kitchen::Food result,
             float level);
};

}  // namespace banana
