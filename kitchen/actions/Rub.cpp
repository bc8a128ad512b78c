#include "kitchen/actions/Rub.h"

#include "kitchen/level/Level.h"

namespace kitchen {

Rub::Rub(Level& level, int frame, Choice target) : Row(level, frame, std::move(target)) {
  lit_ = false;
  // Like holding and swiping, rubbing earns nothing of itself.
  scored_ = false;
}

Rub& Rub::lasting(int ticks) {
  ticks_ = ticks;
  return *this;
}

Rub& Rub::sounding(int effect) {
  effect_ = effect;
  return *this;
}

void Rub::check() const {
  Step::check();
  if (ticks_ <= 0) throw std::logic_error("its rub lasts no time");
}

void Rub::arm() {
  Step::arm();
  lastCounted_.reset();
  rubbing_ = false;
  rubbed_ = 0;
  feel_.begin(level_, "hud/rub", node(0), effect_, move_, castOnTarget());
}

void Rub::disarm() {
  feel_.end(level_);
  Step::disarm();
}

void Rub::onMove(const stage::PointerEvent& event) {
  if (!event.buttonDown || !areaOf(0).contains(event.position)) return;
  const Point at = event.position;
  // Along one line only, a finger is sliding, not rubbing.
  if (lastCounted_ && (at.x == lastCounted_->x || at.y == lastCounted_->y)) return;
  lastCounted_ = at;
  rubbing_ = true;
  feel_.moving(level_);
}

void Rub::onRelease(const stage::PointerEvent& event) {
  // Let go beside it, the whisk goes on by itself.
  if (!areaOf(0).contains(event.position)) return;
  rubbing_ = false;
  feel_.resting(level_);
}

void Rub::onTick() {
  if (!rubbing_) return;
  ++rubbed_;
  feel_.follow(static_cast<float>(rubbed_) / static_cast<float>(ticks_));
  if (rubbed_ < ticks_) return;
  finish(0);
  onward_.move(level_);
}

}  // namespace kitchen
