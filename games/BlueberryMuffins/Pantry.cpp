#include "games/BlueberryMuffins/Pantry.h"

#include "kitchen/props/Packets.h"

namespace blueberry {

using namespace kitchen;

namespace {

/// Where the cases sit in the tin, in its own space: three at the back, three in front, each sunk in its well.
constexpr std::array<Point, 6> cupSpots{Point{-80, -75}, {0, -75}, {80, -75}, {-80, -15}, {0, -15}, {80, -15}};

}  // namespace

std::unique_ptr<Vessel> blueberries() { return props::bowlOf("BlueberryMuffins/berry", berryBlue, palette::butter); }

std::unique_ptr<Ingredient> ladle() { return std::make_unique<Ingredient>("BlueberryMuffins/ladle", Food{}, 42); }

std::unique_ptr<Vessel> measuringJug() { return std::make_unique<Vessel>("BlueberryMuffins/jug"); }

std::unique_ptr<Thing> muffinTin() {
  auto tin = std::make_unique<Thing>("BlueberryMuffins/tin");
  // Each row of cases stands before the tin's steel behind it, and behind the steel in front of its wells.
  for (size_t cup = 0; cup < cupSpots.size(); ++cup) {
    tin->hold("cup" + std::to_string(cup + 1), std::make_unique<Vessel>("BlueberryMuffins/muffinCase"),
              Pose{cupSpots.at(cup).x, cupSpots.at(cup).y});
    if (cup == 2) tin->hold("backLip", std::make_unique<Thing>("BlueberryMuffins/tinBackLip"), Pose{});
  }
  tin->hold("frontLip", std::make_unique<Thing>("BlueberryMuffins/tinFrontLip"), Pose{});
  return tin;
}

}  // namespace blueberry
