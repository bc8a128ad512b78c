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
  if (missFrame_ && (*missFrame_ >= frame_ || !tool_ || take_)) {
    throw std::logic_error("only a drop that holds a tool goes back, and only to an earlier frame");
  }
  if (tool_) level_.worktop().check(tool_->thing, frame_);
  for (const std::string& area : nearAreas_) {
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

bool Drop::tapByTap() const { return byTaps_ || level_.rules().carrying == Carrying::tapTap; }

void Drop::onPress(const stage::PointerEvent& event) {
  if (!tapByTap()) return;
  if (level_.rules().tapDropsOnOverlap && !choice_.several()) {
    if (isOpen(0) && level_.hand().copyBox().overlaps(areaOf(0))) complete(0, event.position);
    return;
  }
  if (const auto target = openTargetAt(event.position)) complete(*target, event.position);
}

void Drop::onRelease(const stage::PointerEvent& event) {
  if (tapByTap()) return;
  if (level_.rules().tooltips.hidesOnPress) level_.tooltips().hide();
  if (choice_.several()) {
    if (const auto target = openTargetAt(event.position)) return complete(*target, event.position);
  } else if (level_.hand().copyBox().overlaps(areaOf(0))) {
    return complete(0);
  }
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
