#pragma once

#include "kitchen/worktop/Worktop.h"

namespace kitchen {

/// Carries one thing: the thing itself is hidden, and its drag copy follows the hidden pointer.
class Hand {
 public:
  Hand(Node& level, Worktop& worktop) : level_(level), worktop_(worktop) {}

  /// The copy stands at `at` until the pointer moves; `turn` sets how it is turned on the stage, in degrees.
  void take(Thing& thing, std::string copyName, Point at, std::optional<float> turn = {});
  /// Ends the carry, and leaves the thing in the air where its copy was, for a motion to go on from there.
  Thing& letGo();
  /// Ends the carry, and shows the thing where it was taken from.
  void putBack();

  /// While kept hidden, the end of a carry leaves the pointer hidden.
  void keepPointerHidden(bool kept) { pointerKeptHidden_ = kept; }

  /// Null while it is empty.
  Thing* item() const { return item_; }
  Rect copyBox() const { return copy_ ? copy_->box() : Rect{}; }

 private:
  Node& level_;
  Worktop& worktop_;
  Thing* item_ = nullptr;
  Ref<Node> copy_;
  /// Of the thing, around the pointer.
  Pose held_;
  bool pointerKeptHidden_ = false;
};

}  // namespace kitchen
