#pragma once

#include "kitchen/level/Level.h"

namespace apple {

/// The apple roses: the slices are poached, drained and dried, and rolled into five roses.
class Step2_AppleCake final : public kitchen::Level {
 public:
  Step2_AppleCake();

 private:
  void poachTheSlices();
  void drainTheSlices();
  void dryTheSlices();
  /// One rose, from four slices. The five passes are alike but for their words.
  void makeARose(int pass, const kitchen::Choice& spots);
};

}  // namespace apple
