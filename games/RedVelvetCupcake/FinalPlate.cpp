#include "games/RedVelvetCupcake/FinalPlate.h"

#include "games/RedVelvetCupcake/Pantry.h"
#include "stage/Picture.h"

namespace redvelvet {

using namespace kitchen;

namespace {

/// By place of the plate: the layers that its cupcake shows.
std::array<std::vector<std::string>, 4>& keptPlate() {
  static std::array<std::vector<std::string>, 4> plate;
  return plate;
}

/// Where the dish's picture draws its four cupcakes, matched to the plate's places from left to right and back to
/// front: the two inner places of the plate are the dish's front pair.
constexpr std::array<Pose, 4> onTheDish{
    Pose{-55, -76, 1.06F}, {55, -76, 1.06F}, {-120, -104, 0.98F}, {120, -104, 0.98F}};

}  // namespace

void keepThePlate(const Worktop& worktop) {
  for (size_t place = 0; place < keptPlate().size(); ++place) {
    std::vector<std::string>& layers = keptPlate().at(place);
    layers.clear();
    const Thing& spot = worktop.thing("plate.p" + std::to_string(place + 1));
    for (const Thing* cake : spot.guests()) {
      for (const std::string& layer : {std::string("frosting")}) {
        if (cake->get(layer).visible) layers.push_back(layer);
      }
      for (const auto& group : {sprinkleLayers, topperLayers}) {
        for (const std::string& layer : group) {
          if (cake->get(layer).visible) layers.push_back(layer);
        }
      }
    }
  }
}

void setThePlate(stage::Node& dish, const Progress& /*progress*/) {
  if (std::ranges::all_of(keptPlate(), [](const auto& layers) { return layers.empty(); })) return;
  auto* picture = dynamic_cast<stage::Picture*>(&dish);
  if (!picture) return;
  picture->layer("cupcakes").visible = false;
  // The back pair first, so that the front pair stands before it.
  for (const size_t place : {2U, 3U, 0U, 1U}) {
    auto cake = cupcake();
    cake->name = "p" + std::to_string(place + 1);
    for (const std::string& layer : keptPlate().at(place)) cake->get(layer).visible = true;
    onTheDish.at(place).applyTo(*cake);
    dish.add(std::move(cake));
  }
}

}  // namespace redvelvet
