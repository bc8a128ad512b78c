#include "games/BlueberryMuffins/Pantry.h"

#include "kitchen/props/Packets.h"

namespace blueberry {

using namespace kitchen;

namespace {

/// Where the cases sit in the tin, in its own space: three at the back, three in front.
constexpr std::array<Point, 6> cupSpots{Point{-80, -72}, {0, -72}, {80, -72}, {-80, -22}, {0, -22}, {80, -22}};

}  // namespace

std::unique_ptr<Vessel> blueberries() { return props::bowlOf("BlueberryMuffins/berry", berryBlue, palette::butter); }

std::unique_ptr<Ingredient> ladle() { return std::make_unique<Ingredient>("BlueberryMuffins/ladle", Food{}, 42); }

std::unique_ptr<Vessel> measuringJug() { return std::make_unique<Vessel>("BlueberryMuffins/jug"); }

std::unique_ptr<Thing> muffinTin() {
  auto tin = std::make_unique<Thing>("BlueberryMuffins/tin");
  for (size_t cup = 0; cup < cupSpots.size(); ++cup) {
    tin->hold("cup" + std::to_string(cup + 1), std::make_unique<Vessel>("BlueberryMuffins/muffinCase"),
              Pose{cupSpots.at(cup).x, cupSpots.at(cup).y});
  }
  return tin;
}

Move bakeMuffins() {
  return {20, [](Motion& motion, const Cast& cast) {
            for (Thing* guest : cast.target().guests()) {
              auto* cup = dynamic_cast<Vessel*>(guest);
              if (!cup) continue;
              // The batter browns as it rises, and the golden top swells out over the case.
              motion.during(0, 1, [cup, raw = cup->food(), level = cup->level()](float t) {
                cup->blendFood(raw, batter(bakedGold), t);
                cup->setLevel(level + (1 - level) * t);
                stage::Sprite& dome = cup->layer("dome");
                dome.visible = t > 0;
                dome.alpha = t;
              });
            }
          }};
}

}  // namespace blueberry
