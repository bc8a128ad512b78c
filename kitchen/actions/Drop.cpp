/*
 * Decides, when the pointer goes down or up, whether what is in the hand has reached an open
 * target, and what follows from a miss. Both handlers look for the target through `targetHit`, and
 * `tapByTap` lets just one of them act in a given row. A hit completes the row. A release that
 * misses goes back to an earlier frame, undoes the take or leaves the thing in the hand, and
 * `nearMiss` can hold off the first two.
 */
#include "kitchen/actions/Drop.h"

#include <algorithm>

#include "kitchen/level/Level.h"
#include "kitchen/motions/Handling.h"

namespace kitchen {

Drop::Drop(Level& level, int frame, Choice target, Take* take) : Row(level, frame, std::move(target)), take_(take) {
  lit_ = false;
  move_ = putIn();
}

Drop& Drop::holding(std::string thing, std::string copyName, Point start) {
  tool_ = Tool{std::move(thing), std::move(copyName), start};
  return *this;
}

Drop& Drop::heldAtThePointer() {
  // The flag is kept in the tool, so `holding` has to come first; a later `holding` replaces the
  // whole tool.
  if (!tool_) throw std::logic_error("only a held tool can wait at the pointer");
  tool_->atThePointer = true;
  return *this;
}

Drop& Drop::turned(float degrees) {
  if (!tool_) throw std::logic_error("only a held tool can be turned");
  tool_->turn = degrees;
  return *this;
}

Drop& Drop::staysInHandOver(std::vector<std::string> areas) {
  nearAreas_ = std::move(areas);
  return *this;
}

Drop& Drop::staysInHand() {
  staysInHand_ = true;
  return *this;
}

Drop& Drop::staysInHandOverTargets() {
  staysOverTargets_ = true;
  return *this;
}

Drop& Drop::missGoesBackTo(int frame) {
  missFrame_ = frame;
  return *this;
}

void Drop::check() const {
  Step::check();
  // The earlier frame must be strictly earlier: for a drop at frame 200, 199 passes and 200
  // throws.
  if (missFrame_ && (*missFrame_ >= frame_ || !tool_ || take_)) {
    throw std::logic_error("only a drop that holds a tool goes back, and only to an earlier frame");
  }
  if (tool_) level_.worktop().check(tool_->thing, frame_);
  for (const std::string& area : nearAreas_) {
    // `nearMiss` walks the targets and looks up each one's area in this list, so a name that no
    // target bears could never match.
    if (std::ranges::count(choice_.targets(), area, &Target::area) > 0) continue;
    throw std::logic_error("no hit area is called '" + area + "'");
  }
}

void Drop::arm() {
  if (tool_) tool_->putInHand(level_);
  Step::arm();
}

Drop& Drop::byTaps() {
  byTaps_ = true;
  return *this;
}

Drop& Drop::hitBy(Hit hit) {
  hit_ = hit;
  return *this;
}

bool Drop::tapByTap() const { return byTaps_ || level_.rules().carrying == Carrying::tapTap; }

Hit Drop::hit(bool byPress) const {
  if (hit_) return *hit_;
  if (choice_.several()) return Hit::pointer;
  // For a lone target a release measures the copy whatever the rule says; a press does so only
  // with `tapDropsOnOverlap`.
  return byPress && !level_.rules().tapDropsOnOverlap ? Hit::pointer : Hit::copy;
}

std::optional<size_t> Drop::targetHit(Point pointer, bool byPress) const {
  if (hit(byPress) == Hit::pointer) return openTargetAt(pointer);
  const Rect copy = level_.hand().copyBox();
  for (size_t target = 0; target < choice_.targets().size(); ++target) {
    if (isOpen(target) && copy.overlaps(areaOf(target))) return target;
  }
  return {};
}

void Drop::onPress(const stage::PointerEvent& event) {
  if (!tapByTap()) return;
  if (const auto target = targetHit(event.position, true)) complete(*target, event.position);
}

void Drop::onRelease(const stage::PointerEvent& event) {
  if (tapByTap()) return;
  if (level_.rules().tooltips.hidesOnPress) level_.tooltips().hide();
  if (const auto target = targetHit(event.position, false)) {
    // Hit by the copy, the thing goes from where the copy is, not where the pointer let go.
    if (hit(false) == Hit::copy) return complete(*target);
    return complete(*target, event.position);
  }
  // A near miss falls through to the last line, where such a row has no take to undo, so the tool
  // simply stays in the hand.
  if (missFrame_ && !nearMiss(event.position)) {
    level_.disarm();
    level_.hand().putBack();
    level_.gotoAndPlay(*missFrame_);
    return;
  }
  if (take_ && !nearMiss(event.position)) take_->undo();
}

bool Drop::nearMiss(Point pointer) const {
  if (staysInHand_) return true;
  for (size_t target = 0; target < choice_.targets().size(); ++target) {
    // The pointer counts here, while the named areas below are measured with the copy's box.
    // Neither asks whether the target is still open.
    if (staysOverTargets_ && areaOf(target).contains(pointer)) return true;
    const bool counts = std::ranges::count(nearAreas_, choice_.targets()[target].area) > 0;
    if (counts && level_.hand().copyBox().overlaps(areaOf(target))) return true;
  }
  return false;
}

HintPicture Drop::hintPicture() const {
  const HintPicture place = pictureOfTarget("");
  return {.item = level_.hand().item(), .target = place.target, .part = place.part};
}

}  // namespace kitchen
