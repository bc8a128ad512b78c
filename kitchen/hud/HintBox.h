#pragma once

#include "kitchen/actions/Step.h"

namespace kitchen {

/// The stop that a level opens with: its hint card plays in, large in the middle of the view with the first
/// instruction, and settles into its corner. Nothing is armed while it plays; when it has settled the level goes one
/// frame on, where the first action is armed.
class HintBox final : public Row<HintBox> {
 public:
  /// Plays in over `ticks` of the level.
  HintBox(Level& level, int frame, int ticks);

  void arm() override;
  void disarm() override;
  void onTick() override;
  Offer offer() const override { return {}; }
  HintPicture hintPicture() const override;
  void check() const override;

 private:
  Offer::Gesture gesture() const override { return Offer::Gesture::none; }
  /// The row that the box opens, whose instruction the card shows.
  Step* opened() const;

  int ticks_;
  int ticksPlayed_ = 0;
  /// The card's own place, in its corner.
  Point settled_;
};

}  // namespace kitchen
