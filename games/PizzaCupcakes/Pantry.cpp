#include "games/PizzaCupcakes/Pantry.h"

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/MarkedSpot.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Vessel.h"
#include "stage/Picture.h"

namespace pizza {

using namespace kitchen;

namespace {

/// Where the cases sit in the tray, in its own space: the rows far enough apart that the front cases' rims stay
/// below the feet of those behind them.
constexpr std::array<Point, 6> caseSpots{Point{-78, -80}, {0, -80}, {78, -80}, {-78, -20}, {0, -20}, {78, -20}};
/// Where the cupcakes stand on the plate, in its own space: three behind, three in front, all within its well.
constexpr std::array<Point, 6> plateSpots{Point{-48, -20}, {0, -20}, {48, -20}, {-48, 6}, {0, 6}, {48, 6}};
/// The two ketchup bowls stand at the plate's ends, inside its rim.
constexpr Point tomatoSpot{-93, -5};
constexpr Point chilliSpot{93, -5};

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
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-22, -12, 44, 24}, "PizzaCupcakes/placeGuide");
    spot->decorationPose = Pose{0, 0, 0.31F};
    spot->guide().setScale(0.7F);
    plate->hold(name, std::move(spot), Pose{plateSpots[index].x, plateSpots[index].y});
  }
  const auto bowlSpot = [&plate](const std::string& name, Point at) {
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-16, -12, 32, 24}, "PizzaCupcakes/bowlGuide");
    spot->decorationPose = Pose{0, 0, 0.4F};
    // As wide as the bowl's foot, so that the place reads on the busy rim.
    spot->guide().setScale(0.75F);
    // It shows only once its bowl is on its way there.
    spot->guide().alpha = 0;
    plate->hold(name, std::move(spot), Pose{at.x, at.y});
  };
  bowlSpot("tSpot", tomatoSpot);
  bowlSpot("cSpot", chilliSpot);
  return plate;
}

std::unique_ptr<Ingredient> sauceBottle(std::string name, Colour sauce, Colour label, std::string_view sign) {
  constexpr float upsideDown = 125;
  constexpr float largeLetters = 22;
  auto bottle = props::glazed(
      props::labelled("PizzaCupcakes/sauceBottle", std::move(name), liquid(sauce), upsideDown, largeLetters), label);
  bottle->add<stage::Picture>(sign, bottle->point("sign")).letPointerPass();
  return bottle;
}

Move layTopping(const std::string& topping) {
  return cue([topping](const Cast& cast) { cast.target().get(topping).raise(); }) >> reveal(topping, 6);
}

}  // namespace pizza
