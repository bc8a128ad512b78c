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
    // With nothing in the hand, a place is open until its own thing stands there, so that the card shows a free one.
    // The card of a row to come is drawn before that row's scene, when its places may not be there yet.
    for (size_t pair = 0; !carried && pair < places.size(); ++pair) {
      Node* here = worktop.lookUp(places[pair].path, level.currentFrame());
      const auto* own = dynamic_cast<const Thing*>(worktop.lookUp(things[pair], level.currentFrame()));
      if (here && own && thingAt(*here) == &place) return own->holder() != &place;
    }
    return false;
  };
  return Choice::among(std::move(places)).openWhile(std::move(takesWhatIsCarried));
}

}  // namespace kitchen
