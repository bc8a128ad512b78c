#pragma once

#include "stage/Node.h"

namespace stage {

/// The one pointer: where it is, what it is over and what it carries. It turns raw input into pointer events.
class PointerState {
 public:
  explicit PointerState(Node& root) : root_(root) {}

  Point position() const { return position_; }
  bool down() const { return down_; }
  /// What it is over, or null.
  Node* over() const { return over_.get(); }

  void hide() { hidden_ = true; }
  void show() { hidden_ = false; }
  bool hidden() const { return hidden_; }
  Cursor cursor() const;

  /// From the next pointer event on, the node's origin stays under the pointer. One node is carried at a time.
  void carry(Node& node) { carried_ = &node; }
  void endCarry() { carried_ = nullptr; }
  Node* carried() const { return carried_.get(); }

 private:
  friend class Stage;

  void move(Point to);
  void press(Point at);
  void release(Point at, PointerKind kind);
  void leave();

  void goTo(Point position);
  void hover(Node* target, bool rollsOut);
  void send(Pointer type, Node& target);

  Node& root_;
  Point position_;
  bool down_ = false;
  bool hidden_ = false;
  Ref<Node> over_;
  /// What the pointer was over, innermost first; its outer members outlive a target that is dropped.
  std::vector<Ref<Node>> overChain_;
  Ref<Node> pressed_;
  Ref<Node> carried_;
};

}  // namespace stage
