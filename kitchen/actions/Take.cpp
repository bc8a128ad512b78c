/*
 * Turns a press on an open source into a thing carried in the hand, then sends the level on. The
 * source is marked done at once, and its index is kept so that undo can open it again after a
 * miss.
 */
#include "kitchen/actions/Take.h"

#include "kitchen/level/Level.h"

namespace kitchen {

Take::Take(Level& level, int frame, Choice source, std::string copyName)
    : Row(level, frame, std::move(source)), copyName_(std::move(copyName)) {
  scored_ = false;
  onward_ = stepOn();
}

Drop& Take::to(Choice target) {
  drop_ = &level_.row<Drop>(frame_ + 1, std::move(target), this);
  // Through this a hint or tooltip written after to() is kept by the take, so it already shows
  // before the thing is picked up.
  drop_->opening_ = this;
  return *drop_;
}

void Take::onPress(const stage::PointerEvent& event) {
  const auto source = openTargetAt(event.position);
  if (!source) return;
  taken_ = *source;
  Thing& thing = *thingAt(*node(taken_));
  finish(taken_);
  // finish hides the tooltips only for a row of several targets, so a single source needs this.
  level_.tooltips().hide();
  const std::string& ownCopy = choice_.targets()[taken_].copy;
  level_.hand().take(thing, ownCopy.empty() ? copyName_ : ownCopy, event.position,
                     {.turn = turn_, .leavesToggleFree = toggleFree_});
  onward_.move(level_);
}

HintPicture Take::hintPicture() const {
  const Node* item = level_.hand().item();
  const Node* taken = nullptr;
  if (Node* source = pictureOfTarget("").part; source && !item) {
    Thing* thing = thingAt(*source);
    Thing* holder = thing ? thing->holder() : nullptr;
    item = withHolder_ && holder ? holder : thing;
    if (item == holder) taken = thing;
  }
  if (!drop_ && goingTo_) {
    Node* to = level_.worktop().lookUp(*goingTo_, frame_);
    Thing* place = to ? thingAt(*to) : nullptr;
    return {.item = item, .target = place ? &outermost(*place) : nullptr, .part = to};
  }
  if (!drop_) return pictureOfTarget("hud/tap");
  const HintPicture place = drop_->pictureOfTarget("");
  return {.item = item, .target = place.target, .part = place.part, .taken = taken};
}

Offer::Gesture Take::gesture() const {
  const bool byTaps = drop_ ? drop_->tapByTap() : level_.rules().carrying == Carrying::tapTap;
  return byTaps ? Offer::Gesture::tap : Offer::Gesture::grab;
}

void Take::undo() {
  level_.disarm();
  level_.hand().putBack();
  // Set free before the return to the frame, because arming there enables and lights only the
  // targets that are open.
  choice_.setDone(taken_, false);
  level_.gotoAndStop(frame_);
}

}  // namespace kitchen
