/*
 * Builds the props that only the lemon cake needs out of the kitchen's bowls, jug and pictures.
 * Each call makes a new prop, which the caller owns.
 */
#include "games/LemonCake/Pantry.h"

namespace lemon {

using namespace kitchen;

std::unique_ptr<Vessel> lemonZest() {
  auto bowl = props::smallBowl(palette::mint, powder(rgb(0xfff0a0)), 0.5F);
  for (int curl = 0; curl < 6; ++curl) bowl->addTopping("LemonCake/zest");
  return bowl;
}

std::unique_ptr<Ingredient> lemonJuice() { return props::creamJug(liquid(juiceYellow), palette::butter); }

std::unique_ptr<Vessel> crackedEggs() {
  auto bowl = props::smallBowl(palette::lilac, liquid(rgb(0xfff0c0)), 0.6F);
  for (int egg = 0; egg < 2; ++egg) bowl->addTopping("food/egg");
  return bowl;
}

std::unique_ptr<Vessel> lemonCurd() { return props::smallBowl(palette::sky, whipped(curdYellow), 0.75F); }

std::unique_ptr<Thing> lemonSlices() {
  auto board = std::make_unique<Thing>("LemonCake/board");
  // Both slices use one picture, so the names are what tells them apart. At 0.8 scale they sit 58
  // units from each other, from -38 to 20.
  board->hold("lemon1", std::make_unique<Thing>("LemonCake/lemonSlice"), Pose{-38, -16, 0.8});
  board->hold("lemon2", std::make_unique<Thing>("LemonCake/lemonSlice"), Pose{20, -16, 0.8});
  return board;
}

}  // namespace lemon
