/*
 * Advances simulated time one step at a time, up to the next timer or tick or to the given limit.
 * A timer's handler runs inside the step, while a tick is only counted and reported. Cancelled
 * timers stay listed until the next step erases them.
 */
#include "stage/Clock.h"

#include <algorithm>

namespace stage {

Subscription Clock::every(const Owner& owner, int milliseconds, std::function<void()> handler) {
  // At least one millisecond, because a period of 0 marks a timer that runs once.
  const Time period = std::max(1, milliseconds) * perMillisecond;
  return start(owner, now_ + period, period, std::move(handler));
}

Subscription Clock::after(const Owner& owner, int milliseconds, std::function<void()> handler) {
  return at(owner, now_ + milliseconds * perMillisecond, std::move(handler));
}

Subscription Clock::at(const Owner& owner, Time due, std::function<void()> handler) {
  return start(owner, std::max(due, now_), 0, std::move(handler));
}

// A tick lasts 100 units, so at 250 the handler is due at 300, and at exactly 300 it is due at
// 400.
Subscription Clock::later(const Owner& owner, std::function<void()> handler) {
  // Counted from the time, not the ticks, so that a chain of loads takes one tick each.
  return at(owner, (now_ / perTick + 1) * perTick, std::move(handler));
}

Subscription Clock::start(const Owner& owner, Time due, Time period, std::function<void()> handler) {
  timers_.push_back(std::make_shared<Timer>(Timer{Subscription(owner), due, period, std::move(handler)}));
  return timers_.back()->subscription;
}

size_t Clock::runningTimers() const {
  return static_cast<size_t>(
      std::ranges::count_if(timers_, [](const auto& timer) { return timer->subscription.active(); }));
}

Clock::Time Clock::nextEvent() const {
  Time next = nextTick();
  for (const auto& timer : timers_) {
    if (timer->subscription.active()) next = std::min(next, timer->due);
  }
  return next;
}

Clock::Step Clock::step(Time until) {
  std::erase_if(timers_, [](const auto& timer) { return !timer->subscription.active(); });
  const Time next = nextEvent();
  const Time before = std::exchange(now_, std::min(next, until));
  if (next > until) return Step::arrived;

  // Timers due at the same time run in the order they were started.
  const auto due = std::ranges::find(timers_, next, &Timer::due);
  if (due == timers_.end()) {
    ++ticks_;
    return Step::tick;
  }
  if (now_ != before) return Step::waited;
  // This shared pointer keeps the timer alive even if its handler starts others and the list
  // reallocates.
  const std::shared_ptr<Timer> timer = *due;
  timer->due += timer->period;
  if (timer->period == 0) timer->subscription.cancel();
  timer->handler();
  return Step::timer;
}

}  // namespace stage
