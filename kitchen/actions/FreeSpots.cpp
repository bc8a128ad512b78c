/*
 * Builds a numbered set of places and the stop that fills one of them.
 */
#include "kitchen/actions/FreeSpots.h"

#include "kitchen/level/Level.h"

namespace kitchen {

Choice freeSpots(const std::string& holder, int count, const std::string& spotPrefix, const std::string& areaPrefix) {
  std::vector<Target> targets;
  // Numbers start at 1: holder "tray" with count 2 and the default prefixes gives "tray.phit1"
  // under "hit1" and "tray.phit2" under "hit2".
  for (int index = 1; index <= count; ++index) {
    std::string path = holder;
    path.append(".").append(spotPrefix).append(std::to_string(index));
    targets.push_back({std::move(path), areaPrefix + std::to_string(index)});
  }
  return Choice::among(std::move(targets));
}

Drop& fillAFreeSpot(Level& level, int frame, const Choice& spots, const std::string& thing, const std::string& copy) {
  return level.bring(frame, spots).holding(thing, copy).staysInHand().lit();
}

}  // namespace kitchen
