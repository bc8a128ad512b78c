#pragma once

#include <cstdint>
#include <functional>

#include "stage/Signal.h"

namespace stage {

constexpr int ticksPerSecond = 30;

/// The one simulated clock. Ticks and timers happen in the order of their times however late the app gets to them;
/// a timer that is due together with a tick goes first.
class Clock {
 public:
  /// Thirds of a millisecond, so that both a tick and a millisecond are whole numbers.
  using Time = std::int64_t;
  static constexpr Time perMillisecond = 3;
  static constexpr Time perSecond = 1000 * perMillisecond;
  static constexpr Time perTick = perSecond / ticksPerSecond;

  Time now() const { return now_; }
  std::int64_t milliseconds() const { return now_ / perMillisecond; }
  /// Ticks begun since the start.
  std::int64_t ticks() const { return ticks_; }

  /// A repeating timer; its first call comes one period from now.
  Subscription every(const Owner& owner, int milliseconds, std::function<void()> handler);
  Subscription after(const Owner& owner, int milliseconds, std::function<void()> handler);
  Subscription at(const Owner& owner, Time due, std::function<void()> handler);
  /// Calls the handler as an event of its own, just before the next tick. Loads complete this way.
  Subscription later(const Owner& owner, std::function<void()> handler);
  size_t runningTimers() const;

  /// The time of the next timer or tick.
  Time nextEvent() const;

  enum class Step { waited, timer, tick, arrived };
  /// Moves on to the next event that is due by `until`. It runs a timer itself; a tick is the caller's to run.
  /// The wait for a timer is a step of its own, so that tweens can catch up before the timer looks at them.
  Step step(Time until);

 private:
  struct Timer {
    Subscription subscription;
    Time due;
    Time period;
    std::function<void()> handler;
  };

  Subscription start(const Owner& owner, Time due, Time period, std::function<void()> handler);
  Time nextTick() const { return (ticks_ + 1) * perTick; }

  Time now_ = 0;
  std::int64_t ticks_ = 0;
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace stage
