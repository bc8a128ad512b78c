#include "kitchen/hud/HintBox.h"

#include <algorithm>

#include "kitchen/level/Level.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

/// Where the card is read while it plays in: a little above the middle, clear of the counter's front.
constexpr Point readAt{400, 214};
constexpr float readScale = 1.75F;
/// The card grows in over a quarter of the play-in, but never faster than its own pop-in.
constexpr int leastGrowTicks = 6;
/// It starts for its corner when this share of the play-in is over.
constexpr float settlesFrom = 0.6F;

int growTicks(int ticks) { return std::min(ticks, std::max(leastGrowTicks, ticks / 4)); }
int settleTick(int ticks) {
  return std::max(growTicks(ticks), static_cast<int>(static_cast<float>(ticks) * settlesFrom));
}

}  // namespace

HintBox::HintBox(Level& level, int frame, int ticks) : Row(level, frame, std::string{}), ticks_(ticks) {
  onward_ = stepOn();
}

Step* HintBox::opened() const { return level_.rowAfter(frame_); }

void HintBox::arm() {
  HintCard& card = level_.hintCard();
  ticksPlayed_ = 0;
  settled_ = {card.x, card.y};
  if (Step* row = opened()) row->foretell();
  card.visible = true;
  card.moveTo(readAt);
  // Started after the card's own pop-in, so that it is this growth that shows.
  stage::current().tweens().start(card, {.property = stage::Property::scale,
                                         .from = 0,
                                         .to = readScale,
                                         .frames = growTicks(ticks_),
                                         .easing = ease::backOut});
}

void HintBox::onTick() {
  HintCard& card = level_.hintCard();
  if (++ticksPlayed_ == settleTick(ticks_) && ticksPlayed_ < ticks_) {
    const int frames = ticks_ - ticksPlayed_;
    auto& tweens = stage::current().tweens();
    tweens.start(card, {.property = stage::Property::x, .to = settled_.x, .frames = frames, .easing = ease::quadInOut});
    tweens.start(card, {.property = stage::Property::y, .to = settled_.y, .frames = frames, .easing = ease::quadInOut});
    tweens.start(card, {.property = stage::Property::scale, .to = 1, .frames = frames, .easing = ease::quadInOut});
  }
  if (ticksPlayed_ < ticks_) return;
  level_.disarm();
  onward_.move(level_);
}

void HintBox::disarm() {
  // However it ended, the card stays where the level's rows expect it.
  HintCard& card = level_.hintCard();
  card.moveTo(settled_).setScale(1);
  Step::disarm();
}

HintPicture HintBox::hintPicture() const {
  const Step* row = opened();
  return row ? row->hintPicture() : HintPicture{};
}

void HintBox::check() const {
  onward_.check(level_);
  if (ticks_ <= 0) throw std::logic_error("its hint box never plays in");
  if (!opened()) throw std::logic_error("its hint box opens no row");
}

}  // namespace kitchen
