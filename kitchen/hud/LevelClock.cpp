/*
 * Gathers ticks into whole seconds and shows the time as figures that count down or as the turning
 * hand of a dial. In both forms levelTime holds the seconds left and showTime() writes it to the
 * texts; a dial keeps them invisible, so text() still answers.
 */
#include "kitchen/hud/LevelClock.h"

#include <algorithm>

#include "stage/Picture.h"

namespace kitchen {
namespace {

constexpr stage::TextStyle figures{.size = 25};
constexpr Point figuresAt{20, 0};

}  // namespace

LevelClock::LevelClock(int seconds, int ticksPerSecond, bool dial)
    : Node(dial ? "clock1" : "clock"),
      seconds_(seconds),
      ticksPerSecond_(ticksPerSecond),
      levelTime(seconds),
      txtTime(add<stage::Text>(getGameTime(seconds), figures, figuresAt)),
      nextTime_(add<stage::Text>(getGameTime(std::max(seconds - 1, 0)), figures, figuresAt)) {
  letPointerPass();
  nextTime_.ahead = true;
  if (!dial) {
    add<stage::Picture>("hud/clock").lower();
    moveTo({660, 40});
    return;
  }
  txtTime.visible = false;
  nextTime_.visible = false;
  auto& face = add<stage::Picture>("hud/dial");
  face.lower();
  clockHand_ = &face.layer("clockHand");
  moveTo({704, 42});
  turnTheHand();
}

void LevelClock::tick() {
  if (clockHand_) {
    if (++tempTime < ticksPerSecond_) return;
    tempTime = 0;
    ++currentTime;
    return turnTheHand();
  }
  // At zero the ticks are no longer counted, so levelTime can't go below it.
  if (levelTime == 0 || ++tempTime < ticksPerSecond_) return;
  tempTime = 0;
  --levelTime;
  showTime();
}

void LevelClock::turnTheHand() {
  // With 60 seconds the hand starts at step 1, turned 6 degrees with 59 left, and stays there as
  // currentTime goes from 0 to 1; it first moves at 2, to 12 degrees. A dial needs at least one
  // second, for the clamp's range and the division below.
  const int handFrame = std::clamp(currentTime, 1, seconds_);
  levelTime = seconds_ - handFrame;
  showTime();
  clockHand_->rotation = 360.0F * static_cast<float>(handFrame) / static_cast<float>(seconds_);
}

void LevelClock::showTime() {
  txtTime.text = getGameTime(levelTime);
  nextTime_.text = getGameTime(std::max(levelTime - 1, 0));
}

std::string getGameTime(int seconds) {
  const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace kitchen
