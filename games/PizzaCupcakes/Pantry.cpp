#include "games/PizzaCupcakes/Pantry.h"

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Vessel.h"
#include "stage/Picture.h"

namespace pizza {

using namespace kitchen;

namespace {

/// Where the cases sit in the tray, in its own space.
constexpr std::array<Point, 6> caseSpots{Point{-78, -74}, {0, -74}, {78, -74}, {-78, -22}, {0, -22}, {78, -22}};
/// Where the cupcakes stand on the plate, in its own space: three behind, three in front.
constexpr std::array<Point, 6> plateSpots{Point{-64, -16}, {0, -16}, {64, -16}, {-64, 16}, {0, 16}, {64, 16}};
/// The two ketchup bowls stand at the plate's ends.
constexpr Point tomatoSpot{-110, 4};
constexpr Point chilliSpot{114, 4};

}  // namespace

std::unique_ptr<Thing> caseTray() {
  auto tray = std::make_unique<Thing>("PizzaCupcakes/tray");
  for (size_t index = 0; index < caseSpots.size(); ++index) {
    auto paperCase = std::make_unique<Vessel>("PizzaCupcakes/paperCase");
    // The toppings, laid on in turn: each shows from its step on.
    for (const auto& [topping, picture] :
         {std::pair{"cheese", "PizzaCupcakes/caseCheese"}, std::pair{"pepperoni", "PizzaCupcakes/pepperoniSlice"}}) {
      auto& layer = paperCase->add<stage::Picture>(picture);
      layer.name = topping;
      layer.visible = false;
      layer.letPointerPass();
    }
    tray->hold("phit" + std::to_string(index + 1), std::move(paperCase), Pose{caseSpots[index].x, caseSpots[index].y});
  }
  return tray;
}

std::unique_ptr<Thing> cupcake() { return std::make_unique<Thing>("PizzaCupcakes/cupcake"); }

std::unique_ptr<Thing> cupcakeTray() {
  auto tray = std::make_unique<Thing>("PizzaCupcakes/tray");
  for (size_t index = 0; index < caseSpots.size(); ++index) {
    auto cake = cupcake();
    tray->hold("phit" + std::to_string(index + 1), std::move(cake), Pose{caseSpots[index].x, caseSpots[index].y, 0.5F});
  }
  return tray;
}

std::unique_ptr<Thing> servingPlate() {
  auto plate = props::plate(rgb(0xe2574c));
  for (size_t index = 0; index < plateSpots.size(); ++index) {
    const std::string name = "phit" + std::to_string(11 * (index + 1));
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-22, -14, 44, 28}, "PizzaCupcakes/placeGuide");
    spot->decorationPose = Pose{0, 0, 0.34F};
    spot->guide().setScale(0.8F);
    plate->hold(name, std::move(spot), Pose{plateSpots[index].x, plateSpots[index].y});
  }
  const auto bowlSpot = [&plate](const std::string& name, Point at) {
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-18, -14, 36, 28}, "PizzaCupcakes/placeGuide");
    spot->decorationPose = Pose{0, 0, 0.45F};
    spot->guide().setScale(0.6F);
    plate->hold(name, std::move(spot), Pose{at.x, at.y});
  };
  bowlSpot("tSpot", tomatoSpot);
  bowlSpot("cSpot", chilliSpot);
  return plate;
}

Move layTopping(const std::string& topping) {
  return cue([topping](const Cast& cast) { cast.target().get(topping).raise(); }) >> reveal(topping, 6);
}

Move bakeCases() {
  return {20, [](Motion& motion, const Cast& cast) {
            for (Thing* guest : cast.target().guests()) {
              auto* paperCase = dynamic_cast<Vessel*>(guest);
              if (!paperCase) continue;
              motion.during(0, 1, [paperCase, raw = paperCase->food(), level = paperCase->level()](float t) {
                paperCase->blendFood(raw, batter(bakedCrumb), t);
                paperCase->setLevel(blend(level, 1.0F, t));
              });
            }
          }};
}

}  // namespace pizza
