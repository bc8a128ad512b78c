#include "tools/player/Cook.h"

#include "tools/player/Failure.h"
#include "tools/player/Gestures.h"
#include "tools/player/Inspection.h"

namespace player {
namespace {

/// A glance at a new hint. The card's own entrance is over by then.
constexpr int readingTicks = 7;
constexpr int patienceTicks = 100 * stage::ticksPerSecond;

}  // namespace

Cook::Cook(harness::Rig& rig, kitchen::Level& level, int number, Album& album, Blunders* blunders)
    : rig_(rig),
      level_(&level),
      number_(number),
      album_(album),
      blunders_(blunders),
      hint_(level.hintCard().number()) {}

bool Cook::settled() const {
  return level_->motions().idle() && level_->hintCard().number() == hint_ && ticksSinceNewHint_ >= readingTicks;
}

void Cook::step() {
  // Asked first, so that whoever was told "not yet" can count on this step only waiting.
  const bool ready = settled();
  if (framesReached_.insert(level_->currentFrame()).second) ticksSinceNewFrame_ = 0;
  if (++ticksSinceNewFrame_ > patienceTicks) fail("stuck");
  if (std::exchange(hint_, level_->hintCard().number()) != level_->hintCard().number()) ticksSinceNewHint_ = 0;
  ++ticksSinceNewHint_;

  const kitchen::Offer offer = level_->offer();
  if (offer.gesture != kitchen::Offer::Gesture::none && ready) {
    act(offer);
  } else if (blunders_ && !offer.spots.empty() && blunders_->chance(10)) {
    blunders_->attempt(offer);
  } else {
    watch();
  }
  rig_.tick();
}

void Cook::watch() {
  const kitchen::MotionQueue& motions = level_->motions();
  if (!motions.idle() && motions.progress() >= 0.5F && motions.ended() != lastMotionShot_) {
    lastMotionShot_ = motions.ended();
    shoot("motion");
  } else if (level_->midwayThroughKeyedMotion() && level_->currentFrame() != lastFrameShot_) {
    shoot("motion");
  } else if (level_->offer().gesture == kitchen::Offer::Gesture::none) {
    const bool newHint = hint_ > 0 && ticksSinceNewHint_ == readingTicks;
    const bool rests = !level_->playing() && motions.idle() && level_->currentFrame() != lastFrameShot_;
    if (newHint || rests) {
      inspect();
      shoot(level_->currentFrame() == level_->totalFrames() ? "end" : "wait");
    }
  }
  if (blunders_) blunders_->fidget();
}

void Cook::act(const kitchen::Offer& offer) {
  using Gesture = kitchen::Offer::Gesture;
  // A press that began beside a held thing does not hold it, even once the hand is over it; a child who sees nothing
  // happen lifts the finger and presses again.
  if (offer.gesture == Gesture::hold && rig_.stage().pointer().down() && !level_->playing()) lift(rig_);
  const bool goingOn =
      offer.gesture == Gesture::rub || offer.gesture == Gesture::hold || offer.gesture == Gesture::swipe;
  // A hand that is rubbing, holding or swiping keeps at it, and was looked at when it began.
  if (goingOn && rig_.stage().pointer().down()) {
    if (blunders_) return blunders_->attempt(offer);
    return perform(rig_, offer.gesture, offer.spots.front().area);
  }
  inspect();
  const stage::Rect& area = offer.spots.front().area;
  // Hovering first brings the tooltip, or the carried thing, into the picture.
  rig_.move(area.centre());
  shoot(rig_.stage().pointer().carried() ? "carry" : "stop");
  if (blunders_) return blunders_->attempt(offer);
  perform(rig_, offer.gesture, area);
}

void Cook::inspect() {
  if (const std::string fault = faultAt(*level_); !fault.empty()) fail(fault);
}

void Cook::shoot(const std::string& what) {
  lastFrameShot_ = level_->currentFrame();
  album_.shoot('L' + std::to_string(number_) + "-f" + padded(lastFrameShot_, 3) + '-' + what);
}

void Cook::fail(const std::string& why) const {
  throw Failure("level " + std::to_string(number_) + ", frame " + std::to_string(level_->currentFrame()) + ": " + why);
}

}  // namespace player
