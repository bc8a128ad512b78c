#include "kitchen/props/PanPlace.h"

#include <algorithm>

#include "kitchen/props/Appliance.h"
#include "stage/Picture.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

constexpr const char* panPicture = "props/cakePan";
/// The free place: the pan's outline, dashed, which does not read as a pan already standing there.
constexpr const char* spotPicture = "props/panSpot";

/// What a pan's picture covers, but for its shadow, at that scale.
Rect panArea(float scale) {
  Rect box;
  for (const stage::SpriteInfo& layer : stage::current().manifest().picture(panPicture).layers) {
    if (layer.layer != "shadow" && !layer.hidden) box = box.width > 0 ? box.united(layer.box) : layer.box;
  }
  return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
}

}  // namespace

PanPlace::PanPlace(std::string name, Rect area, float panScale)
    : Thing(std::move(name), area),
      area_(area),
      panScale_(panScale),
      ghost_(add(std::make_unique<stage::Picture>(spotPicture), -1)) {
  const Pose foot = seatFor(*this);
  foot.applyTo(ghost_);
  ghost_.alpha = ghostAlpha;
  ghost_.decoration = true;
}

Pose PanPlace::seatFor(const Thing& /*guest*/) const { return {0, 0, panScale_}; }

namespace props {

std::unique_ptr<PanPlace> panPlace(float panScale) {
  return std::make_unique<PanPlace>("", panArea(panScale), panScale);
}

}  // namespace props

void addPanPlaces(Appliance& oven, int count) {
  constexpr float gap = 4;
  const Rect room = oven.area("room");
  const float width = room.width / static_cast<float>(count);
  const Rect pan = panArea(1);
  const float scale = std::min({1.0F, (width - gap) / pan.width, room.height / pan.height});
  for (int place = 0; place < count; ++place) {
    const float middle = room.x + width * (static_cast<float>(place) + 0.5F);
    // The pan's front stands on the floor of the room.
    oven.hold("place" + std::to_string(place + 1), props::panPlace(scale),
              Pose{middle, room.bottom() - pan.bottom() * scale});
  }
  oven.places = count;
  oven.setOpenness(oven.openness());
}

}  // namespace kitchen
