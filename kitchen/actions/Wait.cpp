#include "kitchen/actions/Wait.h"

#include "kitchen/level/Level.h"
#include "stage/Stage.h"

namespace kitchen {

Wait::Wait(Level& level, int frame, Choice subject) : Row(level, frame, std::move(subject)) {}

Wait& Wait::counting(Count count) {
  count_ = std::move(count);
  return *this;
}

Wait& Wait::lasting(int ticks) {
  ticks_ = ticks;
  return *this;
}

Wait& Wait::restingOn(int frame) {
  restFrame_ = frame;
  level_.stopAt(frame);
  return *this;
}

void Wait::arm() {
  if (hint_) showHint();
  Node* part = node(0);
  level_.perform(move_, {level_.worktop(), level_.lastItem(), part ? thingAt(*part) : nullptr, part}, ticks());
  ticksWaited_ = 0;
  if (handBack_) handBack_->start(level_, [this] { goOn(); });
  if (count_) {
    bakingTimeCounter = count_->from;
    bakingTimer = stage::current().clock().every(level_, count_->period, [this] { onBakingTimer(); });
    showCount();
  }
  if (restFrame_) level_.play();
}

void Wait::disarm() {
  bakingTimer.cancel();
  level_.hideCountSoon();
}

void Wait::check() const {
  Step::check();
  if (ticks() <= 0 && !count_) throw std::logic_error("nothing ends its wait");
  // It would send on a level that is still playing, which would then rest for ever.
  if (restFrame_ && ticks() <= *restFrame_ - frame_) throw std::logic_error("its wait ends before the level rests");
}

void Wait::onTick() {
  if (++ticksWaited_ == ticks_) goOn();
}

HintPicture Wait::hintPicture() const {
  if (!hint_) return {};
  HintPicture picture = pictureOfTarget("hud/hourglass");
  picture.part = nullptr;
  return picture;
}

int Wait::ticks() const {
  if (handBack_) return handBack_->ticks();
  return count_ ? count_->milliseconds() * stage::ticksPerSecond / 1000 : ticks_;
}

void Wait::showCount() {
  if (count_->shownAt) level_.showCount(std::to_string(bakingTimeCounter) + count_->unit, *count_->shownAt);
}

void Wait::onBakingTimer() {
  if (count_->showsBeforeLowering) {
    showCount();
    if (--bakingTimeCounter < count_->to) goOn();
    return;
  }
  --bakingTimeCounter;
  showCount();
  if (bakingTimeCounter <= count_->to) goOn();
}

void Wait::goOn() {
  level_.disarm();
  onward_.move(level_);
}

}  // namespace kitchen
