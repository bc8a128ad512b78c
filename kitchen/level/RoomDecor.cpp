#include "kitchen/level/RoomDecor.h"

#include "kitchen/props/Appliance.h"

namespace kitchen {

void RoomDecor::giveWayTo(const Worktop& worktop) {
  const auto& layers = room_.children();
  if (layers.size() < 2) return;
  std::vector<Rect> appliances;
  for (const Thing* thing : worktop.thingsInSight()) {
    // Its body as it stands: a door that swings open for a moment may pass in front of a window.
    if (dynamic_cast<const Appliance*>(thing)) appliances.push_back(thing->layer("body").box());
  }
  for (size_t layer = 1; layer < layers.size(); ++layer) {
    Node& decor = *layers[layer];
    const Rect box = decor.box();
    decor.visible = std::ranges::none_of(appliances, [&box](const Rect& appliance) { return appliance.overlaps(box); });
  }
}

}  // namespace kitchen
