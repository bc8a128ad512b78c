/*
 * Holds the level until a time has passed, which is a number of ticks, a count lowered by ticks or
 * by the clock, or the length of a hand-back clip. The motion starts on arrival, and each kind of
 * wait ends in goOn, which disarms the row and moves the level on. Step's own arm, disarm and
 * finish are not called, so the subject gets no hit area or glow, and the wait neither marks it
 * done nor scores.
 */
#include "kitchen/actions/Wait.h"

#include <algorithm>

#include "kitchen/level/Level.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Oven.h"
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
  performMove(castOnTarget(), ticks());
  ticksWaited_ = 0;
  standing_.reset();
  if (handBack_) handBack_->start(level_, [this] { goOn(); });
  if (count_) {
    bakingTimeCounter = count_->from;
    // The level reaches the stop as its tick plays the timeline on, after that tick was sent to the armed row.
    ticksCounted_ = count_->inTicks && count_->countsTheArrivalTick ? 1 : 0;
    if (!count_->inTicks) {
      bakingTimer = stage::current().clock().every(level_, count_->period, [this] { onBakingTimer(); });
    }
    if (!count_->showsFromFirstLowering) showCount();
  }
  // The row stays armed while the timeline plays to its rest frame. From frame 10 to a rest on 15
  // the wait must last at least 6 ticks, or check throws.
  if (restFrame_) level_.play();
}

void Wait::disarm() {
  bakingTimer.cancel();
  level_.hideCountSoon();
  if (count_ && !count_->shown.onDisplay.empty()) {
    dynamic_cast<Oven&>(*level_.worktop().lookUp(count_->shown.onDisplay, frame_)).foresee("");
  }
}

void Wait::check() const {
  Step::check();
  if (count_ && !count_->shown.onDisplay.empty() &&
      !dynamic_cast<Oven*>(level_.worktop().lookUp(count_->shown.onDisplay, frame_))) {
    throw std::logic_error("'" + count_->shown.onDisplay + "' has no display");
  }
  if (ticks() <= 0 && !count_) throw std::logic_error("nothing ends its wait");
  // With a period of 1 the tally would start at 1 and be 2 when first compared, and so never meet
  // its period.
  if (count_ && count_->countsTheArrivalTick && (!count_->inTicks || count_->period < 2)) {
    throw std::logic_error("only a count of two ticks or more a step can count the tick that reaches it");
  }
  if (count_ && count_->lastStandsFor != 0 && (!count_->inTicks || count_->lastStandsFor < 0)) {
    throw std::logic_error("only a count in ticks can let its last figure stand, and for ticks to come");
  }
  // It would send on a level that is still playing, which would then rest for ever.
  if (restFrame_ && ticks() <= *restFrame_ - frame_) throw std::logic_error("its wait ends before the level rests");
}

void Wait::onTick() {
  if (count_ && count_->inTicks) {
    if (standing_) {
      // Where the last figure stands for 5, the level goes on with the fifth tick after the count
      // ended.
      if (--*standing_ == 0) goOn();
      return;
    }
    if (++ticksCounted_ == count_->period) {
      ticksCounted_ = 0;
      onBakingTimer();
    }
    return;
  }
  // Where a hand-back or a clock count ends the wait and ticks_ is left at 0, this does not match,
  // since the tally is already 1 when first compared.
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
  if (count_ && count_->inTicks) {
    // Three periods of 10 ticks, less the arrival tick and with a last figure that stands for 5,
    // make 34.
    return count_->period * count_->periods() - (count_->countsTheArrivalTick ? 1 : 0) + count_->lastStandsFor;
  }
  return count_ ? count_->milliseconds() * stage::ticksPerSecond / 1000 : ticks_;
}

void Wait::showCount() {
  const CountDisplay& shown = count_->shown;
  // The next count is readied unseen, so that its figures are not set in the frame that shows them.
  const bool goesOn = bakingTimeCounter > std::max(count_->to, 0);
  if (shown.at) {
    level_.showCount(shown.text(bakingTimeCounter), *shown.at);
    // In a count from 3 down to 1, showing 3 readies 2, and showing 1 readies nothing.
    if (goesOn) level_.foreseeCount(shown.text(bakingTimeCounter - 1), *shown.at);
  }
  if (!shown.onDisplay.empty()) {
    auto& oven = dynamic_cast<Oven&>(*level_.worktop().lookUp(shown.onDisplay, frame_));
    oven.clear();
    for (const char digit : shown.figures(bakingTimeCounter)) oven.keyIn(digit);
    oven.foresee(goesOn ? shown.figures(bakingTimeCounter - 1) : "");
    // A close-up of its panel shows the same figures in the same frame.
    for (Thing* seen : level_.worktop().thingsInSight()) {
      if (auto* panel = dynamic_cast<ControlPanel*>(seen); panel && &panel->oven() == &oven) panel->refresh();
    }
  }
}

void Wait::onBakingTimer() {
  // From 3 down to 1 this way takes three steps, which show 3, 2 and 1. The other way lowers
  // first, so its steps show 2 and 1, and the second ends the count.
  if (count_->showsBeforeLowering) {
    showCount();
    if (--bakingTimeCounter < count_->to) end();
    return;
  }
  // A count that goes on past nought ends unseen.
  if (--bakingTimeCounter >= 0) showCount();
  if (bakingTimeCounter <= count_->to) end();
}

void Wait::end() {
  if (count_->inTicks && count_->lastStandsFor > 0) {
    standing_ = count_->lastStandsFor;
    return;
  }
  goOn();
}

void Wait::goOn() {
  // Disarming first cancels the clock timer, so that no further step of the count comes once the
  // level has moved on.
  level_.disarm();
  onward_.move(level_);
}

}  // namespace kitchen
