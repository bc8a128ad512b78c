#pragma once

#include "kitchen/actions/Step.h"
#include "kitchen/actions/Tool.h"

namespace kitchen {

/// A press on a target, with an empty hand or with a tool in it.
class Press final : public Row<Press> {
 public:
  using Row::Row;

  /// The tool follows the pointer from this frame until the press, and is the item of the motion.
  Press& holding(std::string thing, std::string copyName, Point start = Tool::usualStart);
  /// The held tool's copy is turned so, in degrees on the stage.
  Press& turned(float degrees);
  /// The held tool's copy waits under the pointer, so that it stays in the hand that just used it.
  Press& heldAtThePointer();
  /// Only a press on the target counts: a finger that pressed elsewhere and lifts on the target has not pressed.
  Press& onlyByPressing();
  /// What the press gives goes on into this thing, as a tin tips into a dish: the card shows the target tapped, an
  /// arrow and that thing.
  Press& cardPointsTo(std::string thing);
  /// The press twists the target, as a bag is twisted shut: the card's hand shows a turning arrow.
  Press& twists();

  void arm() override;
  void onPress(const stage::PointerEvent& event) override;
  void onRelease(const stage::PointerEvent& event) override;
  HintPicture hintPicture() const override;
  void check() const override;

 private:
  Offer::Gesture gesture() const override { return Offer::Gesture::tap; }

  std::optional<Tool> tool_;
  // A press that missed while this step was armed: the finger may carry the tool onto the target.
  bool carrying_ = false;
  bool liftCounts_ = true;
  std::string pointsTo_;
  bool twists_ = false;
};

}  // namespace kitchen
