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

namespace {

/// Of glass: what it holds shows through its wall, up to its surface.
class MeasuringJug final : public Vessel {
 public:
  MeasuringJug() : Vessel("BlueberryMuffins/jug") {
    // Inside its wall, up to the far edge of its mouth.
    showThroughItsWall(
        {{-44, -104}, {-38, -10}, {-28, -4}, {28, -4}, {38, -10}, {44, -104}, {30, -113}, {0, -116}, {-30, -113}});
  }

  void setLevel(float level) override {
    Vessel::setLevel(level);
    stage::Sprite& column = layer("column");
    const Rect whole = column.info().box;
    column.visible = !empty();
    column.mask = stage::corners({whole.x, surface().centre().y, whole.width, whole.height});
  }
  void setFood(Food food) override {
    Vessel::setFood(food);
    colour("column", food.colour);
  }
};

}  // namespace

std::unique_ptr<Vessel> measuringJug() { return std::make_unique<MeasuringJug>(); }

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
