#pragma once

#include "kitchen/actions/Drop.h"

namespace kitchen {

/// A press that picks a thing up. It earns nothing; the drop on the next frame does.
class Take final : public Row<Take> {
 public:
  Take(Level& level, int frame, Choice source, std::string copyName);

  /// Adds the drop on the next frame. The rest of the row describes that.
  Drop& to(Choice target);
  /// Its copy is carried turned so, in degrees on the stage, instead of as the thing stands.
  Take& turned(float degrees) {
    turn_ = degrees;
    return *this;
  }

  /// The card shows the thing with what holds it, such as a cake half on its own plate, where like things wait; a
  /// ring there marks it, as one muffin among the six of its tin, and one slice of a pile is shown close up.
  Take& shownWithItsHolder() {
    withHolder_ = true;
    return *this;
  }

  /// With no drop after it, the card shows the thing going to where the next row uses it, such as a knife to the
  /// curd that it scoops, rather than a tap on it alone.
  Take& cardShowsItGoingTo(std::string path) {
    goingTo_ = std::move(path);
    return *this;
  }

  /// The game's sound toggle answers while it is carried, though it ignores presses while other things are.
  Take& leavesToggleFree() {
    toggleFree_ = true;
    return *this;
  }

  void onPress(const stage::PointerEvent& event) override;
  HintPicture hintPicture() const override;
  /// After a miss: the thing is back in its place, and the level on this frame.
  void undo();

 private:
  Offer::Gesture gesture() const override;

  std::string copyName_;
  Drop* drop_ = nullptr;
  size_t taken_ = 0;
  std::optional<float> turn_;
  bool toggleFree_ = false;
  bool withHolder_ = false;
  std::optional<std::string> goingTo_;
};

}  // namespace kitchen
