#pragma once

#include "kitchen/actions/Step.h"

namespace kitchen {

/// A step timer: every `period` milliseconds, or ticks, it lowers its count, and it ends on reaching `to`.
struct Count {
  int period;
  int from;
  int to = 0;
  /// Where the count is shown, if it is.
  std::optional<Point> shownAt = {};
  std::string unit = {};
  /// Whether `period` is a number of the level's ticks, which run on with the level's own clock.
  bool inTicks = false;
  /// The count is shown with at least this many digits, the first of them noughts.
  int digits = 1;
  /// An oven whose own display shows the count.
  std::string onDisplay = {};

  int milliseconds() const { return period * (from - to); }
  std::string text(int count) const {
    const std::string figures = std::to_string(count);
    return std::string(std::max(0, digits - static_cast<int>(figures.size())), '0') + figures + unit;
  }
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
  void goOn();

  std::optional<Count> count_;
  int ticks_ = 0;
  std::optional<int> restFrame_;
  int ticksWaited_ = 0;
  int ticksCounted_ = 0;
  int bakingTimeCounter = 0;
  stage::Subscription bakingTimer;
};

}  // namespace kitchen
