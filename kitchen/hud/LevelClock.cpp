#include "kitchen/hud/LevelClock.h"

#include "stage/Picture.h"

namespace kitchen {

LevelClock::LevelClock(int seconds, int ticksPerSecond)
    : Node("clock"),
      ticksPerSecond_(ticksPerSecond),
      levelTime(seconds),
      txtTime(add<stage::Text>(getGameTime(seconds), stage::TextStyle{.size = 25}, Point{20, 0})) {
  add<stage::Picture>("hud/clock").lower();
  moveTo({660, 40}).letPointerPass();
}

void LevelClock::tick() {
  if (levelTime == 0 || ++tempTime < ticksPerSecond_) return;
  tempTime = 0;
  txtTime.text = getGameTime(--levelTime);
}

std::string getGameTime(int seconds) {
  const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace kitchen
