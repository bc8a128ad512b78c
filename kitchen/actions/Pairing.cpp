#include "kitchen/actions/Pairing.h"

#include <stdexcept>

#include "kitchen/level/Level.h"

namespace kitchen {

Choice pairedPlaces(const Level& level, std::vector<Target> places, std::vector<std::string> things) {
  if (places.size() != things.size()) throw std::logic_error("each place is paired with one thing");
  auto takesWhatIsCarried = [&level, places, things = std::move(things)](Thing& place) {
    const Worktop& worktop = level.worktop();
    const Thing* carried = level.hand().item();
    for (size_t pair = 0; carried && pair < places.size(); ++pair) {
      if (thingAt(worktop.thing<Node>(places[pair].path)) == &place) return carried == &worktop.thing(things[pair]);
    }
    return false;
  };
  return Choice::among(std::move(places)).openWhile(std::move(takesWhatIsCarried));
}

}  // namespace kitchen
