/*
 * Draws the candy flowers and carries their colours between levels as short labels. A label sets a
 * flower's tint, becomes its name once it is placed, and is later looked up by spot to colour the
 * final plate.
 */
#include "games/FlowerCupcakes/Candies.h"

#include <algorithm>

#include "stage/Picture.h"

namespace flower {

using namespace kitchen;

namespace {

constexpr std::array<const char*, 3> servingSpots{"phit1", "phit2", "phit3"};

}  // namespace

Colour candyColour(std::string_view label) {
  if (label == yellowCandy) return rgb(0xffd84a);
  if (label == violetCandy) return rgb(0xb892f0);
  // Pink doubles as the fallback for an empty or unknown label.
  return rgb(0xff9cc0);
}

CandyFlower::CandyFlower() : Thing("FlowerCupcakes/daisy") {
  setLabel(pinkCandy);
  setBaked(false);
  setOnStick(false);
}

// Label and tint change together here, so the name taken from the label later agrees with the
// colour on show.
void CandyFlower::setLabel(std::string label) {
  label_ = std::move(label);
  colour("candy", candyColour(label_));
}

void CandyFlower::setBaked(bool baked) {
  layer("heart").visible = baked;
  layer("shine").visible = baked;
}

void CandyFlower::setOnStick(bool onStick) {
  layer("stick").visible = onStick;
  layer("leaf").visible = onStick;
}

std::string candyOn(const std::vector<Placing>& placings, std::string_view spot) {
  const auto placing = std::ranges::find(placings, spot, &Placing::spot);
  return placing == placings.end() ? std::string{} : placing->what;
}

Move nameByColour() {
  return {0, [](Motion& motion, const Cast& cast) {
            // The rename waits for the end of the move; until then the flower answers to its old
            // name.
            motion.at(1, [&flower = cast.item<CandyFlower>()] { flower.name = flower.label(); });
          }};
}

void setTheServedCandies(Node& dish, const Progress& progress) {
  const auto kept = progress.placings.find(servedCandies);
  // With nothing kept from level 4 the dish stays as drawn; a spot without a flower likewise
  // leaves its own candy untouched.
  if (kept == progress.placings.end()) return;
  auto& plate = dynamic_cast<stage::Picture&>(dish);
  for (size_t index = 0; index < servingSpots.size(); ++index) {
    const std::string label = candyOn(kept->second, servingSpots.at(index));
    if (!label.empty()) plate.colour("candy" + std::to_string(index + 1), candyColour(label));
  }
}

}  // namespace flower
