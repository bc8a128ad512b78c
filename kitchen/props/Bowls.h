#pragma once

#include "kitchen/props/Vessel.h"

namespace kitchen::props {

/// Any vessel whose picture has a colour slot "body".
inline std::unique_ptr<Vessel> crockery(std::string_view picture, Colour glaze, Food food = {}, float level = 0) {
  auto vessel = std::make_unique<Vessel>(picture);
  vessel->fill(food, level).colour("body", glaze);
  return vessel;
}

inline auto mixingBowl(Colour glaze = palette::sky, Food food = {}, float level = 0) {
  return crockery("props/mixingBowl", glaze, food, level);
}

inline auto smallBowl(Colour glaze = palette::coral, Food food = {}, float level = 0) {
  return crockery("props/smallBowl", glaze, food, level);
}

/// Its lid is a cap, and the heap under that is called "soda". A game may label it with a picture of its own.
inline std::unique_ptr<Vessel> sodaJar(const char* picture = "props/sodaJar") {
  auto jar = std::make_unique<Vessel>(picture);
  jar->fill(powder(palette::white), 1);
  jar->hold("soda", std::make_unique<Thing>("food/heap"), Pose{0, jar->point("seat").y, 0.68F});
  return jar;
}

/// An open tub of baking powder, heaped, for a spoon to dip into; the heap is called "heap".
inline std::unique_ptr<Vessel> bakingPowder() {
  auto tub = std::make_unique<Vessel>("props/bakingPowder");
  tub->fill(powder(palette::white), 1);
  tub->hold("heap", std::make_unique<Thing>("food/heap"), Pose{0, tub->point("seat").y, 0.68F});
  return tub;
}

/// Goes under a bowl, at the same spot.
inline std::unique_ptr<Thing> cloth(Colour checks = palette::coral) {
  auto thing = std::make_unique<Thing>("props/cloth");
  thing->colour("checks", checks).liesFlat = true;
  return thing;
}

}  // namespace kitchen::props
