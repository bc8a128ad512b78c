#pragma once

#include <algorithm>

#include "kitchen/actions/Step.h"

namespace kitchen {

/// How a count is shown: in the level's count bubble, on an oven's own display, both or neither.
struct CountDisplay {
  /// Where the bubble stands, if there is one.
  std::optional<Point> at = {};
  /// Words before the number, and after it.
  std::string lead = {};
  std::string unit = {};
  /// The count is shown with at least this many digits, the first of them noughts.
  int digits = 1;
  /// An oven whose own display shows the count.
  std::string onDisplay = {};

  /// A count that runs on past nought is never shown below it.
  std::string figures(int count) const {
    const std::string number = std::to_string(std::max(count, 0));
    return std::string(std::max(0, digits - static_cast<int>(number.size())), '0') + number;
  }
  std::string text(int count) const { return lead + figures(count) + unit; }
};

/// A step timer: every `period` milliseconds, or ticks, it lowers its count, and it ends on reaching `to`.
struct Count {
  int period;
  int from;
  int to = 0;
  /// Whether `period` is a number of the level's ticks, which run on with the level's own clock.
  bool inTicks = false;
  /// Each period shows the count and then lowers it, so `from` is shown twice and the wait ends below `to`.
  bool showsBeforeLowering = false;
  /// Whether the count first shows when it is first lowered. Until then a display keeps what was keyed into it, so a
  /// count from one above the keyed figure holds that figure for two periods.
  bool showsFromFirstLowering = false;
  /// Counted in ticks, whether the tick on which the level reaches the stop is the first one counted, as a count kept
  /// by the level's own tick once its frame is current; else the first is the tick after.
  bool countsTheArrivalTick = false;
  /// Counted in ticks, how many ticks its last figure stands before the level goes on, as a count whose step that
  /// finds it at its end comes a tick after the one that showed it.
  int lastStandsFor = 0;
  CountDisplay shown = {};

  int periods() const { return from - to + (showsBeforeLowering ? 1 : 0); }
  int milliseconds() const { return period * periods(); }
};

/// A stop at which the player only watches `subject`, while its motion plays. It ends with its count, after its
/// ticks, or when the clip that it is `awaiting` hands back. Its motion has the same item as the one before.
class Wait final : public Row<Wait> {
 public:
  Wait(Level& level, int frame, Choice subject);

  Wait& counting(Count count);
  Wait& lasting(int ticks);
  /// The level plays on to this frame while the wait runs, and rests there.
  Wait& restingOn(int frame);

  void arm() override;
  void disarm() override;
  void onTick() override;
  Offer offer() const override { return {}; }
  HintPicture hintPicture() const override;
  void check() const override;

 private:
  Offer::Gesture gesture() const override { return Offer::Gesture::none; }
  int ticks() const;
  void showCount();
  void onBakingTimer();
  /// The count is at its end: the level goes on, once the last figure has stood its ticks.
  void end();
  void goOn();

  std::optional<Count> count_;
  int ticks_ = 0;
  std::optional<int> restFrame_;
  int ticksWaited_ = 0;
  int ticksCounted_ = 0;
  /// Set while the last figure stands: the ticks to go before the level goes on.
  std::optional<int> standing_;
  int bakingTimeCounter = 0;
  stage::Subscription bakingTimer;
};

}  // namespace kitchen
