#include "games/PizzaCupcakes/Step3_PizzaCupcakes.h"

#include "games/PizzaCupcakes/Pantry.h"
#include "games/PizzaCupcakes/Rules.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bowls.h"

namespace pizza {

using namespace kitchen;

namespace {

/// The cupcakes glow as any one thing does.
LevelRules servingRules() {
  LevelRules rules = levelRules(90, 31, 10);
  rules.choiceGlow = rules.glow;
  return rules;
}

}  // namespace

Step3_PizzaCupcakes::Step3_PizzaCupcakes() : Level("Step3_PizzaCupcakes", servingRules()) {
  scene(1);
  place("plate", servingPlate(), {470, 424, 1.4F});
  place("tray", cupcakeTray(), {150, 456, 0.9F});
  place("tomato", tomatoKetchup(), {676, 330});
  place("chilli", chilliKetchup(), {752, 330});
  // Each bowl is glazed like its bottle's label, so that the two sauces tell apart once poured.
  place("tBowl", props::smallBowl(palette::white), {680, 452, 0.6F});
  place("cBowl", props::smallBowl(palette::butter), {757, 452, 0.6F});

  std::vector<Target> cakes;
  std::vector<Target> places;
  std::vector<std::string> placeAreas;
  for (int index = 1; index <= 6; ++index) {
    cakes.push_back({"tray.phit" + std::to_string(index), "hit" + std::to_string(index)});
    placeAreas.push_back("hit" + std::to_string(11 * index));
    places.push_back({"plate.phit" + std::to_string(11 * index), placeAreas.back()});
  }
  const Choice fromTheTray = Choice::among(std::move(cakes));
  const Choice onThePlate = Choice::among(std::move(places));
  const char* hints[] = {
      "Set a cupcake on the plate", "Another cupcake", "And another", "Three more", "Two more", "The last cupcake"};
  for (int cake = 0; cake < 6; ++cake) {
    // A cupcake goes to the first place in order that its copy overlaps and that is free; over only filled places it
    // stays in the hand, and clear of every place it goes back to the tray.
    take(10 + 2 * cake, fromTheTray, "dMuffin")
        .to(onThePlate)
        .hitBy(Hit::copy)
        .staysInHandOver(placeAreas)
        .hint(1 + cake, hints[cake])
        .then(placeTopper());
  }
  // The ketchups keep a soft glow once used.
  take(30, "tomato", "dTomato")
      .staysLit()
      .to("tBowl")
      .hint(7, "Pour tomato ketchup in a bowl")
      .then(pour({.part = 0.5F}));
  take(55, "chilli", "dChilli")
      .staysLit()
      .to("cBowl")
      .hint(8, "Pour chilli ketchup in a bowl")
      .then(pour({.part = 0.5F}));
  // A bowl's place on the plate shows as the bowl is to go there, not all along.
  show(79, onto("plate.tSpot", showGuide()));
  show(89, onto("plate.cSpot", showGuide()));
  take(80, "tBowl", "dTbowl").to("plate.tSpot").hint(9, "Set the tomato ketchup on the plate").then(placeTopper());
  take(90, "cBowl", "dCbowl").to("plate.cSpot").hint(10, "Set the chilli ketchup on the plate").then(placeTopper());
  end(100);
}

}  // namespace pizza
