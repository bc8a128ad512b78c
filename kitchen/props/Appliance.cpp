#include "kitchen/props/Appliance.h"

#include <algorithm>

#include "kitchen/props/PanPlace.h"

namespace kitchen {

Appliance::Appliance(std::string_view picture, Colour body, Hinge hinge, std::string doorName)
    : Thing(picture), hinge_(hinge) {
  colour("body", body);
  Node& door = add(std::make_unique<Node>(std::move(doorName)), layer("open").depth());
  shut_ = &addLeaf(door, "shut");
  open_ = &addLeaf(door, "open");
  if (Node* glass = find("glass")) {
    // Left out of the door's glow, which would hide what is behind it.
    glass->decoration = true;
    shut_->add(glass->detach()).lower();
  }
  setOpenness(0);
}

Node& Appliance::addLeaf(Node& door, const std::string& leafName) {
  Node& leaf = door.add<Node>(leafName);
  // The drawing hides the open door, which the leaf shows or hides as a whole.
  for (const std::string& part : {leafName + "Paint", leafName}) leaf.add(layer(part).detach()).visible = true;
  return leaf;
}

void Appliance::setOpenness(float openness) {
  // The door is seen edge on at this point of its swing.
  constexpr float edgeOn = 0.7F;
  openness_ = openness;
  foreshorten(*shut_, 1 - openness / edgeOn);
  foreshorten(*open_, (openness - edgeOn) / (1 - edgeOn));
  // A free place shows where a pan goes only while the door is open; through the shut door's glass it
  // would read as a pan already baking.
  for (Thing* guest : guests()) {
    if (auto* place = dynamic_cast<PanPlace*>(guest)) place->ghost().visible = openness > 0;
  }
}

void Appliance::foreshorten(Node& leaf, float extent) const {
  constexpr float thickness = 0.03F;
  leaf.visible = extent >= 0;
  const float scale = std::max(extent, thickness);
  const Point fixed = point("hinge") * (1 - scale);
  if (hinge_ == Hinge::side) {
    leaf.scaleX = scale;
    leaf.x = fixed.x;
  } else {
    leaf.scaleY = scale;
    leaf.y = fixed.y;
  }
}

Pose Appliance::seatFor(const Thing& guest) const {
  constexpr float gap = 4;
  const Rect room = area("room");
  const Rect box = guest.drawnBox();
  const float width = room.width / static_cast<float>(places);
  const float scale = std::min({1.0F, (width - gap) / box.width, room.height / box.height});
  const auto place = static_cast<float>(static_cast<int>(guests().size()) % places);
  return Pose{0, 0, scale}.pinned(box.at(0.5, 1), {room.x + width * (place + 0.5F), room.bottom()});
}

}  // namespace kitchen
