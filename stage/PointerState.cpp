/*
 * Raw input becomes pointer events here. Moves, presses and releases first go through goTo, which
 * places the carried node, picks the target and lets hover announce the change; only then do they
 * send their own event. An event climbs from its target to the root along a chain of Refs taken
 * beforehand, so a handler may drop nodes on the way.
 */
#include "stage/PointerState.h"

namespace stage {
namespace {

std::vector<Ref<Node>> withAncestors(Node* node) {
  std::vector<Ref<Node>> chain;
  for (; node; node = node->parent()) chain.emplace_back(node);
  return chain;
}

}  // namespace

Cursor PointerState::cursor() const {
  if (hidden_) return Cursor::hidden;
  for (const Node* node = root_.pick(position_); node; node = node->parent()) {
    if (node->handCursor) return Cursor::hand;
  }
  return Cursor::arrow;
}

void PointerState::move(Point to) {
  goTo(to);
  if (over_) send(Pointer::move, *over_);
}

void PointerState::press(Point at) {
  goTo(at);
  down_ = true;
  pressed_ = over_;
  if (over_) send(Pointer::press, *over_);
}

void PointerState::release(Point at, PointerKind kind) {
  goTo(at);
  down_ = false;
  const Ref<Node> target = over_;
  // Emptied before the release handlers run. Pressing on one node and releasing on another gives
  // no click, nor does a target that its release handler dropped.
  const Ref<Node> pressed = std::exchange(pressed_, nullptr);
  if (target) send(Pointer::release, *target);
  if (target && target.get() == pressed.get()) send(Pointer::click, *target);
  if (kind == PointerKind::finger) hover(nullptr, false);
}

void PointerState::leave() { hover(nullptr, true); }

void PointerState::goTo(Point position) {
  position_ = position;
  if (carried_ && carried_->parent()) carried_->moveTo(carried_->parent()->toStage().inverse()(position));
  // The root stands for the empty stage, so that handlers on it hear every event.
  const auto target = [this] {
    Node* found = root_.pick(position_);
    return found ? found : &root_;
  };
  hover(target(), true);
  // Handlers called by the first hover may drop the new target, which empties over_, so it picks
  // once more.
  if (!over_) hover(target(), true);
}

void PointerState::hover(Node* target, bool rollsOut) {
  if (target && target == over_.get()) return;
  // Both are switched before anything is sent, so handlers already see the new target.
  const Ref<Node> before = std::exchange(over_, target);
  const auto left = std::exchange(overChain_, withAncestors(target));
  if (before) send(Pointer::out, *before);
  for (const Ref<Node>& node : left) {
    // Moving between two children of one parent rolls out of the first child, not the parent.
    if (!rollsOut || !node || (target && node->holds(*target))) continue;
    node->notify({Pointer::rollOut, *node, position_, down_});
  }
  if (over_) send(Pointer::over, *over_);
}

void PointerState::send(Pointer type, Node& target) {
  const PointerEvent event{type, target, position_, down_};
  for (const Ref<Node>& node : withAncestors(&target)) {
    if (node) node->notify(event);
  }
}

}  // namespace stage
