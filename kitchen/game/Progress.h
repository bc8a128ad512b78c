#pragma once

#include <map>

#include "kitchen/level/LevelRules.h"

namespace kitchen {

/// Where the player set a decoration within one spot of a dish: from -1 to 1 each way across the spot's touch box.
struct Placing {
  std::string spot;
  Point within;
  /// The name of the decoration that stands there, which a level may give it to say what it is (its colour).
  std::string what = {};
};

/// What the player has done in one run of a game.
struct Progress {
  struct Finished {
    LevelResult result;
    int stars = 0;
  };

  /// The level that is being played, or was last. The shop is level 0.
  int currentLevel = 0;
  /// The last finished play of each level.
  std::map<int, Finished> finished;
  int timeLeft = 0;
  /// By dish: where the decorations stood when a level that made it ended, for a later level to show it so.
  std::map<std::string, std::vector<Placing>, std::less<>> placings;

  bool isFinished(int level) const { return finished.contains(level); }
  const LevelResult& lastResult() const { return finished.at(currentLevel).result; }

  int totalScore() const {
    int sum = 0;
    for (const auto& [level, play] : finished) sum += play.result.total();
    return sum;
  }

  /// With the fraction dropped.
  int meanOf(int sum) const { return finished.empty() ? 0 : sum / static_cast<int>(finished.size()); }

  int totalStars() const {
    int sum = 0;
    for (const auto& [level, play] : finished) sum += play.stars;
    return sum;
  }
};

}  // namespace kitchen
