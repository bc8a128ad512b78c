#pragma once

#include <functional>

#include "kitchen/game/Progress.h"
#include "kitchen/worktop/Worktop.h"

namespace kitchen {

/// Where the player set the decorations of a dish, kept when the level that made it ends, for a later level that
/// shows the dish to set them out again.
class KeptPlacings {
 public:
  using Lay = std::function<void(const std::vector<Placing>&)>;

  /// At the end, where the decorations stand on the spots of this thing is kept as the dish's placings.
  void keep(std::string thingName, std::string dish);
  /// At the end, what `written` says is kept as the dish's placings: for a dish whose decorations are not parts of one
  /// thing, such as things moved one by one into a glass.
  void keepWritten(std::string dish, std::function<std::vector<Placing>()> written);
  /// At the start, `lay` gets the dish's placings as they were kept last; none if none were.
  void recall(std::string dish, Lay lay);
  /// Where they are kept and found. The recalled ones are laid out at once.
  void keepIn(Progress& progress);
  /// Writes those that it keeps, as they now stand on the worktop, into the progress.
  void store(const Worktop& worktop) const;

 private:
  Progress* progress_ = nullptr;
  /// Thing and dish.
  std::vector<std::pair<std::string, std::string>> kept_;
  std::vector<std::pair<std::string, std::function<std::vector<Placing>()>>> written_;
  std::vector<std::pair<std::string, Lay>> recalled_;
};

}  // namespace kitchen
