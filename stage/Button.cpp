/*
 * Owns three child nodes as its looks and lets pointer events choose the one that is visible.
 */
#include "stage/Button.h"

namespace stage {

Button::Button(std::string name, std::unique_ptr<Node> up, std::unique_ptr<Node> over, std::unique_ptr<Node> down)
    : Node(std::move(name)), up_(add(std::move(up))), over_(add(std::move(over))), down_(add(std::move(down))) {
  pointerChildren = false;
  handCursor = true;
  show(up_);
  on(Pointer::over, [this](const PointerEvent&) { show(over_); });
  on(Pointer::press, [this](const PointerEvent&) { show(down_); });
  on(Pointer::release, [this](const PointerEvent&) { show(over_); });
  on(Pointer::out, [this](const PointerEvent&) { show(up_); });
}

// The up look's box is carried into the button's own coordinates, in which the point is given,
// whichever look is showing.
bool Button::ownShapeHolds(Point local) const { return up_.toParent()(up_.localBox()).contains(local); }

void Button::show(const Node& look) {
  for (Node* each : {&up_, &over_, &down_}) each->visible = each == &look;
}

}  // namespace stage
