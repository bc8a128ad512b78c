#include "games/RedVelvetCupcake/Pantry.h"

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Vessel.h"

namespace redvelvet {

using namespace kitchen;

namespace {

/// Where the cases sit in the tin, in its own space: the back row from the left, then the front row.
constexpr std::array<Point, 6> wellSpots{Point{-78, -70}, {0, -70}, {78, -70}, {-78, -18}, {0, -18}, {78, -18}};
/// Where the cupcakes stand on the rack, in its own space: well inside its round rim, the back row narrower.
constexpr std::array<Point, 6> rackSpots{Point{-84, -40}, {0, -40}, {84, -40}, {-92, 0}, {0, 0}, {92, 0}};
/// The four places of the serving plate, in its own space: two behind, two in front and further out, in a shallow arc
/// so that no cupcake hides another.
constexpr std::array<Point, 4> plateSpots{Point{-27, -12}, {27, -12}, {-80, 3}, {80, 3}};
/// The cupcakes stand a little smaller on the plate than on the rack, so that four fit on it side by side.
constexpr float onThePlate = 0.8F;
/// The rack and the plate stand half as large again as their pictures, and their places undo that.
constexpr float standsLarger = 1.5F;
/// A place on the rack takes a cupcake by its case, so that the back row's places do not reach into the front row's.
constexpr Rect caseTouch{-38, -70, 76, 76};
/// A place on the plate takes the whole cupcake that stands there, from its case up to the topper on its swirl: a
/// child crowns a cupcake at its top, and the plate's places stand far enough apart for that.
constexpr Rect wholeCupcakeTouch{-38, -166, 76, 172};

std::unique_ptr<MarkedSpot> place(const std::string& name, Rect touch = caseTouch) {
  return std::make_unique<MarkedSpot>(name, touch, "RedVelvetCupcake/placeGuide");
}

Thing& cupcakeOn(const Cast& cast) {
  const std::vector<Thing*> guests = cast.target().guests();
  return *guests.back();
}

}  // namespace

std::vector<Target> numbered(const std::string& prefix, const std::string& area, int count) {
  std::vector<Target> targets;
  for (int index = 1; index <= count; ++index) {
    targets.push_back({prefix + std::to_string(index), area + std::to_string(index)});
  }
  return targets;
}

std::function<std::vector<Node*>(Thing& part)> glowsAsOne(std::string holder) {
  return [holder = std::move(holder)](Thing& part) -> std::vector<Node*> {
    for (Thing* thing = &part; thing; thing = thing->holder()) {
      if (thing->name == holder) return {thing};
    }
    return {&part};
  };
}

std::unique_ptr<Vessel> powderJar() {
  auto jar = std::make_unique<Vessel>("RedVelvetCupcake/powderJar");
  jar->fill(powder(palette::white), 1);
  jar->hold("powder", std::make_unique<Thing>("food/heap"), Pose{0, jar->point("seat").y, 0.68F});
  return jar;
}

std::unique_ptr<Thing> eggTray() {
  auto tray = std::make_unique<Thing>("RedVelvetCupcake/eggTray");
  tray->colour("body", rgb(0xf7b6cf));
  for (int egg = 1; egg <= 6; ++egg) {
    const Point cup = tray->point("cup" + std::to_string(egg));
    tray->hold("egg" + std::to_string(egg), std::make_unique<Thing>("props/egg"), Pose{cup.x, cup.y});
  }
  return tray;
}

std::unique_ptr<Thing> cupcakeTin() {
  auto tin = std::make_unique<Thing>("RedVelvetCupcake/tin");
  for (size_t well = 0; well < wellSpots.size(); ++well) {
    tin->hold("case" + std::to_string(well + 1), std::make_unique<Vessel>("RedVelvetCupcake/paperCase"),
              Pose{wellSpots.at(well).x, wellSpots.at(well).y});
  }
  return tin;
}

std::unique_ptr<Thing> cupcake() { return std::make_unique<Thing>("RedVelvetCupcake/cupcake"); }

std::unique_ptr<Thing> coolingRack(bool filled) {
  auto rack = std::make_unique<Thing>("props/wireRack");
  for (size_t spot = 0; spot < rackSpots.size(); ++spot) {
    const std::string number = std::to_string(spot + 1);
    auto& placeOnRack =
        rack->hold("r" + number, place("r" + number),
                   Pose{rackSpots.at(spot).x / standsLarger, rackSpots.at(spot).y / standsLarger, 1 / standsLarger});
    if (filled) {
      placeOnRack.guide().visible = false;
      placeOnRack.hold("cake" + number, cupcake(), Pose{0, 0, 0.72F});
    }
  }
  return rack;
}

std::unique_ptr<Thing> servingPlate() {
  auto plate = props::plate(rgb(0xf8c0c7));
  for (size_t spot = 0; spot < plateSpots.size(); ++spot) {
    const std::string name = "p" + std::to_string(spot + 1);
    plate->hold(name, place(name, wholeCupcakeTouch),
                Pose{plateSpots.at(spot).x, plateSpots.at(spot).y, onThePlate / standsLarger});
  }
  return plate;
}

Move setCase() {
  return leave() + Move{10, [](Motion& motion, const Cast& cast) {
                          Thing& wellCase = cast.target();
                          for (const char* layer : {"back", "front", "pleats"}) {
                            Node& part = wellCase.get(layer);
                            part.alpha = 0;
                            part.visible = true;
                            motion.change(0, 1, part.alpha, 1);
                          }
                          motion.change(0, 1, wellCase.get("ghost").alpha, 0);
                        }};
}

Move bakeCases() {
  return {20, [](Motion& motion, const Cast& cast) {
            for (Thing* guest : cast.target().guests()) {
              auto* wellCase = dynamic_cast<Vessel*>(guest);
              if (!wellCase) continue;
              motion.during(0, 1, [wellCase, raw = wellCase->food(), level = wellCase->level()](float t) {
                wellCase->blendFood(raw, kitchen::batter(rgb(0x9c1a2c)), t);
                wellCase->setLevel(blend(level, 1.0F, t));
              });
            }
          }};
}

namespace {

void fadeIn(Motion& motion, Node& part) {
  part.alpha = 0;
  part.visible = true;
  motion.change(0, 1, part.alpha, 1);
}

}  // namespace

Move decorateCupcake(const std::string& layer) {
  return {10, [layer](Motion& motion, const Cast& cast) { fadeIn(motion, cupcakeOn(cast).get(layer)); }};
}

Move crownCupcake() {
  return leave() +
         Move{10, [](Motion& motion, const Cast& cast) { fadeIn(motion, cupcakeOn(cast).get(cast.item().name)); }};
}

}  // namespace redvelvet
