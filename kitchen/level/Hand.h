#pragma once

#include "kitchen/worktop/Worktop.h"

namespace kitchen {

/// How the hand carries what it takes.
struct TakeOptions {
  /// How the thing is turned on the stage while carried, in degrees; as it stands, if not given.
  std::optional<float> turn = {};
  /// A thing that a step puts into the hand by itself is not taken.
  bool taken = true;
  /// The game's sound toggle answers while it is carried, as where a level lets go of the take at once.
  bool leavesToggleFree = false;
  /// The pointer hides as the copy comes into the hand; a tool can wait for the press that it is held for.
  bool hidesPointer = true;
};

/// Carries one thing: the thing itself is hidden, and its drag copy follows the hidden pointer.
class Hand {
 public:
  Hand(Node& level, Worktop& worktop) : level_(level), worktop_(worktop) {}

  /// The copy stands at `at` until the pointer moves.
  void take(Thing& thing, std::string copyName, Point at, TakeOptions options = {});
  /// Ends the carry, and leaves the thing in the air where its copy was, for a motion to go on from there.
  Thing& letGo();
  /// Ends the carry, and shows the thing where it was taken from.
  void putBack();

  /// While kept hidden, the end of a carry leaves the pointer hidden.
  void keepPointerHidden(bool kept) { pointerKeptHidden_ = kept; }

  /// Null while it is empty.
  Thing* item() const { return item_; }
  /// Whether it holds a thing that the player took.
  bool holdsTaken() const { return item_ && taken_; }
  /// Whether what it holds leaves the game's sound toggle answering.
  bool leavesToggleFree() const { return item_ && toggleFree_; }
  Rect copyBox() const { return copy_ ? copy_->box() : Rect{}; }

 private:
  Node& level_;
  Worktop& worktop_;
  Thing* item_ = nullptr;
  bool taken_ = false;
  bool toggleFree_ = false;
  Ref<Node> copy_;
  /// Of the thing, around the pointer.
  Pose held_;
  bool pointerKeptHidden_ = false;
};

}  // namespace kitchen
