/*
 * Completes the row when an open target is pressed, or when a finger that pressed elsewhere lifts
 * a held tool over one. `carrying_` joins the two handlers: each press sets it anew and the
 * release uses it up.
 */
#include "kitchen/actions/Press.h"

#include <utility>

#include "kitchen/level/Level.h"

namespace kitchen {

Press& Press::holding(std::string thing, std::string copyName, Point start) {
  tool_ = Tool{std::move(thing), std::move(copyName), start};
  return *this;
}

Press& Press::turned(float degrees) {
  if (!tool_) throw std::logic_error("only a held tool can be turned");
  tool_->turn = degrees;
  return *this;
}

Press& Press::heldAtThePointer() {
  if (!tool_) throw std::logic_error("only a held tool can wait at the pointer");
  tool_->atThePointer = true;
  return *this;
}

Press& Press::onlyByPressing() {
  liftCounts_ = false;
  return *this;
}

void Press::check() const {
  Step::check();
  if (tool_) level_.worktop().check(tool_->thing, frame_);
}

void Press::arm() {
  if (tool_) tool_->putInHand(level_);
  Step::arm();
}

void Press::onPress(const stage::PointerEvent& event) {
  const auto target = openTargetAt(event.position);
  // True only for a press that missed with a tool in the hand, unless `onlyByPressing` has ruled
  // the lift out.
  carrying_ = tool_ && !target && liftCounts_;
  if (!target) return;
  // With a tool in the hand the card goes whatever the rule says; with an empty hand the rule
  // decides.
  if (tool_ || level_.rules().tooltips.hidesWhenAPressActs) level_.tooltips().hide();
  complete(*target);
}

// A held tool follows a finger as well as a mouse, so a finger that carries it onto the target and lifts there has
// pressed with it.
void Press::onRelease(const stage::PointerEvent& event) {
  // A release with no missed press before it, such as the end of a press made before this row was
  // first armed, does nothing.
  if (!std::exchange(carrying_, false)) return;
  if (const auto target = openTargetAt(event.position)) {
    level_.tooltips().hide();
    complete(*target);
  }
}

Press& Press::cardPointsTo(std::string thing) {
  pointsTo_ = std::move(thing);
  return *this;
}

Press& Press::twists() {
  twists_ = true;
  return *this;
}

HintPicture Press::hintPicture() const {
  HintPicture picture = pictureOfTarget(twists_ ? "hud/twist" : "hud/tap");
  picture.item = level_.hand().item();
  if (!pointsTo_.empty()) picture.pointsTo = level_.worktop().lookUp(pointsTo_, frame_);
  return picture;
}

}  // namespace kitchen
