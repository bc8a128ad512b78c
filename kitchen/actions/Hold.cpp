#include "kitchen/actions/Hold.h"

#include "kitchen/level/Level.h"

namespace kitchen {

Hold::Hold(Level& level, int frame, Choice target) : Row(level, frame, std::move(target)) { lit_ = false; }

Hold& Hold::through(int lastFrame) {
  lastFrame_ = lastFrame;
  // Past its frames the thing is only a thing again.
  level_.script(lastFrame + 1, [this] {
    if (level_.isArmed(*this)) level_.disarm();
  });
  return *this;
}

Hold& Hold::sounding(int effect) {
  effect_ = effect;
  return *this;
}

void Hold::check() const {
  Step::check();
  if (lastFrame_ <= frame_) throw std::logic_error("its hold plays no frame");
}

void Hold::arm() {
  Step::arm();
  held_ = false;
  feelBegun_ = false;
  beginFeel();
}

void Hold::beginFeel() {
  // The sign goes where the part will stay.
  if (feelBegun_ || partInMotion(0)) return;
  feelBegun_ = true;
  feel_.begin(level_, "hud/hold", node(0), effect_, move_, castOnTarget());
}

void Hold::disarm() {
  press(false);
  // A motion that was not held to its end still leaves the food as it should be.
  feel_.end(level_);
  Step::disarm();
}

void Hold::onPress(const stage::PointerEvent& event) {
  if (!areaOf(0).contains(event.position)) return;
  press(true);
  feel_.moving(level_);
  level_.play();
}

void Hold::onRelease(const stage::PointerEvent& event) {
  // Let go beside it, it runs on by itself.
  if (!areaOf(0).contains(event.position) || !held_) return;
  press(false);
  feel_.resting(level_);
  level_.stop();
}

void Hold::onTick() {
  beginFeel();
  const int played = level_.currentFrame() - frame_;
  feel_.follow(static_cast<float>(played) / static_cast<float>(lastFrame_ - frame_));
}

void Hold::press(bool held) {
  if (held_ == held) return;
  held_ = held;
  followTargets();
  if (held) {
    pushed_ = node(0);
    if (pushed_) upright_ = {pushed_->scaleX, pushed_->scaleY};
  }
  if (!pushed_) return;
  pushed_->scaleX = upright_.x * (held ? pushedIn : 1);
  pushed_->scaleY = upright_.y * (held ? pushedIn : 1);
  if (!held) pushed_ = nullptr;
}

}  // namespace kitchen
