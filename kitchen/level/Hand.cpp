/*
 * Swaps a thing for a copy that the pointer carries, and ends the carry by showing the thing
 * again, at its old place or where the copy was.
 */
#include "kitchen/level/Hand.h"

#include "kitchen/worktop/Likeness.h"
#include "stage/Stage.h"

namespace kitchen {

void Hand::take(Thing& thing, std::string copyName, Point at, TakeOptions options) {
  // Only one thing is held at a time, so an earlier one goes back to its place first.
  if (item_) putBack();
  item_ = &thing;
  taken_ = options.taken;
  toggleFree_ = options.leavesToggleFree;
  Pose held = Pose::of(thing.toStage());
  if (options.turn) held.rotation = *options.turn;
  held_ = held.pinned(thing.grip(), {});
  Node& copy = level_.add<Node>(std::move(copyName)).moveTo(at).letPointerPass();
  held_.applyTo(copy.add(likenessOf(thing)));
  copy_ = &copy;
  thing.visible = false;

  stage::PointerState& pointer = stage::current().pointer();
  pointer.carry(copy);
  if (options.hidesPointer) pointer.hide();
}

Thing& Hand::letGo() {
  // The thing and the copy's position are read before putBack(), which empties item_ and drops the
  // copy. The hand must hold something here.
  Thing& thing = *item_;
  const Point at = copy_->position();
  putBack();
  worktop_.lift(thing);
  held_.moved(at).applyTo(thing);
  return thing;
}

void Hand::putBack() {
  std::exchange(item_, nullptr)->visible = true;
  copy_->drop();
  if (!pointerKeptHidden_) stage::current().pointer().show();
}

}  // namespace kitchen
