#pragma once

#include "kitchen/actions/Feel.h"
#include "kitchen/actions/Step.h"

namespace kitchen {

/// A stretch of frames in which the player spreads something over a thing, moving with the button down across its
/// areas in order. The level plays while the hand moves and rests where it is when the button is let up; the row's
/// motion follows those frames. At a gate the level rests unless more areas than the gate's number have been
/// crossed, and a move with the button down takes it on from there in any case. Each swipe counts its areas anew.
class Swipe final : public Row<Swipe> {
 public:
  Swipe(Level& level, int frame, Choice target);

  /// The areas, as fractions of the thing's box across and down, in the order in which they are crossed.
  Swipe& across(std::vector<Point> spots);
  /// The frames of the gates, numbered from `firstNumber` on: a pass that opens further along waits for more areas.
  Swipe& gates(std::vector<int> frames, int firstNumber = 1);
  /// The last frame of the swipe; the level plays on from it.
  Swipe& through(int lastFrame);

  void arm() override;
  void disarm() override;
  void onMove(const stage::PointerEvent& event) override;
  void onRelease(const stage::PointerEvent& event) override;
  void onTick() override;
  /// The areas still to be crossed, in order; once all are, the last, where the hand may go on moving.
  Offer offer() const override;
  HintPicture hintPicture() const override {
    HintPicture picture = pictureOfTarget("hud/swipe");
    picture.across = spots_;
    return picture;
  }
  void check() const override;

  int crossed() const { return crossed_; }
  /// Each way, in stage units.
  static constexpr float areaSize = 48;

 private:
  Offer::Gesture gesture() const override { return Offer::Gesture::swipe; }
  void layAreas();
  void atGate(int number);

  std::vector<Point> spots_;
  std::vector<int> gates_;
  int lastFrame_ = 0;
  Feel feel_;
  std::vector<stage::HitArea*> areas_;
  int crossed_ = 0;
};

}  // namespace kitchen
