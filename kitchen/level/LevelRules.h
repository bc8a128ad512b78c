#pragma once

#include <array>

#include "kitchen/Basics.h"

namespace kitchen {

struct TooltipRules {
  /// Whether any press, and any release that ends a carry, hides it. Taking or choosing an item always does.
  bool hidesOnPress = true;
  /// Whether it hides when the pointer is on the hit area under a label that has no tooltip.
  bool hidesUnderOtherLabels = false;
  bool hidesOffTheArea = true;
  /// Whether every release and roll-out hides it, whatever it ends.
  bool hidesOnRelease = false;
  /// Whether a press row that is done hides it, as a take does.
  bool hidesWhenAPressActs = false;
};

/// How a taken thing is put where it goes.
enum class Carrying {
  /// It is let go over its target: its copy's box must overlap a lone target, or the pointer lie on one of several.
  dragAndRelease,
  /// A second press puts it down, with the pointer on the target. A press elsewhere leaves it in the hand.
  tapTap,
};

/// All that differs from level to level, apart from the script.
struct LevelRules {
  /// The picture behind everything.
  std::string room;

  int seconds = 120;
  int ticksPerSecond = 31;
  /// A dial whose hand takes one of `seconds` steps every `ticksPerSecond` ticks, in place of the count-down. Its
  /// hand starts on its first step, so a level has at most `seconds` - 1 left.
  bool dial = false;
  /// Ticks for which the level rests on its first frame before it plays on.
  int opensAfter = 0;
  /// Ticks from the end frame until the result is stored. The clock runs on meanwhile.
  int endDelay = 0;
  /// Whether the clock stands still through the end delay. It counts before the end is tested, so it may still take
  /// one step on the first tick after the end frame.
  bool clockStopsAtEnd = false;
  /// The same in milliseconds, counted from the tick after the end frame; the result is stored on the tick after.
  int endDelayMilliseconds = 0;

  int bonusFactor = 10;
  int pointsPerAction = 100;
  /// Points that the level is worth however it was played.
  int fixedPoints = 0;
  /// The seconds above which it earns 5, 4, 3 and 2 stars.
  std::array<int, 4> starSteps = {40, 30, 20, 10};

  /// On the one thing that is armed, and on each of several to choose from.
  std::optional<stage::Glow> glow = {};
  std::optional<stage::Glow> choiceGlow = {};
  TooltipRules tooltips = {};
  Carrying carrying = Carrying::dragAndRelease;
  /// Carried tap by tap, a drop on a lone target counts when the carried copy's box overlaps the target's hit area,
  /// wherever the pointer lies; a drop on one of several still goes by the pointer.
  bool tapDropsOnOverlap = false;
  bool rollOutReleases = false;
  bool soundToggle = false;
  /// Where the game's toggle ignores presses while a thing is carried: whether a tool that a step put into the hand
  /// counts as carried too.
  bool toggleIgnoresToolsInHand = false;
  /// Whether the points so far are shown beside the clock.
  bool showsScore = false;

  int starsFor(int secondsLeft) const {
    int stars = 1;
    for (const int step : starSteps) stars += secondsLeft > step ? 1 : 0;
    return stars;
  }
};

struct LevelResult {
  int points = 0;
  int secondsLeft = 0;
  int bonus = 0;

  int total() const { return points + bonus; }
};

}  // namespace kitchen
