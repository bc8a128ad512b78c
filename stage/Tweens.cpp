#include "stage/Tweens.h"

#include <algorithm>

namespace stage {
namespace {

float& field(Node& node, Property property) {
  switch (property) {
    case Property::x:
      return node.x;
    case Property::y:
      return node.y;
    case Property::scale:
      return node.scaleX;
    case Property::rotation:
      return node.rotation;
    case Property::alpha:
      break;
  }
  return node.alpha;
}

int wholeMilliseconds(float seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

}  // namespace

Subscription Tweens::start(Node& node, Tween tween) {
  const bool inFrames = tween.frames > 0;
  const Clock::Time delay = wholeMilliseconds(tween.delay) * Clock::perMillisecond;
  const Clock::Time start = (inFrames ? clock_.ticks() * Clock::perTick : clock_.now()) + delay;
  const Clock::Time length =
      inFrames ? tween.frames * Clock::perTick : std::max(1, wholeMilliseconds(tween.seconds)) * Clock::perMillisecond;

  Subscription subscription(node);
  if (!tween.yoyo) {
    // The end is an event of the clock, so that it keeps its place among timers and ticks.
    const auto finish = [subscription, &node, tween] {
      if (!subscription.active()) return;
      subscription.cancel();
      field(node, tween.property) = tween.to;
      if (tween.property == Property::scale) node.scaleY = tween.to;
      if (tween.onComplete) tween.onComplete();
    };
    clock_.at(node, start + length, finish);
  }
  running_.push_back({subscription, &node, std::move(tween), start, length});
  apply(running_.back());
  return subscription;
}

void Tweens::update() {
  std::erase_if(running_, [](const Running& running) { return !running.subscription.active(); });
  for (Running& running : running_) apply(running);
}

void Tweens::apply(Running& running) const {
  Tween& tween = running.tween;
  const Clock::Time now = tween.frames > 0 ? clock_.ticks() * Clock::perTick : clock_.now();
  if (now < running.start) return;

  Clock::Time elapsed = (now - running.start) % (2 * running.length);
  if (elapsed > running.length) elapsed = 2 * running.length - elapsed;
  float& value = field(*running.node, tween.property);
  if (!tween.from) tween.from = value;
  value = blend(*tween.from, tween.to, tween.easing(static_cast<float>(elapsed) / static_cast<float>(running.length)));
  if (tween.property == Property::scale) running.node->scaleY = value;
}

bool Tweens::smoothMotion() const {
  // What goes back and forth without end is a screen at rest, such as a pulsing button, and keeps to the ticks. Each
  // frame that a window shows costs the software renderer the whole view, whatever changed in it: the title, whose
  // buttons pulse in seconds, had taken a fifth to a quarter of a core at the display's rate.
  return std::ranges::any_of(running_, [](const Running& running) {
    return running.subscription.active() && running.tween.frames == 0 && !running.tween.yoyo;
  });
}

size_t Tweens::running() const {
  return static_cast<size_t>(
      std::ranges::count_if(running_, [](const Running& running) { return running.subscription.active(); }));
}

}  // namespace stage
