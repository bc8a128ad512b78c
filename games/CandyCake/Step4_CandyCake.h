#pragma once

#include "kitchen/level/Level.h"

namespace candy {

/// Stacking the two cakes with white frosting, and decorating them with candies, gems and fondant cakes.
class Step4_CandyCake final : public kitchen::Level {
 public:
  Step4_CandyCake();

 private:
  void frostTheCakes();
  void decorate();
  /// The frames of the bowl's and the stand's clips that each pass waits through.
  struct Passes {
    stage::Span firstScoop, top, secondScoop, sides;
  };
  /// Spatula into the bowl, then to the cake, back to the bowl, and to the cake again.
  void frostInTwoPasses(int first, int hint, const std::string& cakeLabel, kitchen::Point tooltipAt,
                        const Passes& passes);
};

}  // namespace candy
