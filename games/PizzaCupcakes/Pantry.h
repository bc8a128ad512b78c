#pragma once

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/worktop/Motion.h"
#include "stage/Picture.h"

/// What the pizza cupcakes are made of and in, beyond the kitchen's everyday stock.
namespace pizza {

inline constexpr kitchen::Colour batterGold = kitchen::rgb(0xf3cf7e);
inline constexpr kitchen::Colour bakedCrumb = kitchen::rgb(0xe0a050);
/// With the chopped pepperoni and the grated cheese of the first level stirred in.
inline constexpr kitchen::Food pizzaBatter =
    kitchen::withPieces(kitchen::batter(batterGold), kitchen::rgb(0xc8322a), kitchen::rgb(0xffe04a));

/// A tray of six paper cases, "phit1" to "phit6": the back row from the left, then the front row from the left.
std::unique_ptr<kitchen::Thing> caseTray();
/// A serving plate with six faint places, "phit11" to "phit66", for the baked cupcakes, and "tSpot" and "cSpot" for
/// the ketchup bowls.
std::unique_ptr<kitchen::Thing> servingPlate();
/// A baked pizza cupcake.
std::unique_ptr<kitchen::Thing> cupcake();
/// A tray of six baked cupcakes, "phit1" to "phit6".
std::unique_ptr<kitchen::Thing> cupcakeTray();
/// The target, a case of the tray, shows its layer "cheese" or "pepperoni" over all that lies in it.
kitchen::Move layTopping(const std::string& topping);
/// Heaped with whole round slices, so that it reads as pepperoni and not as beans.
inline auto pepperoniBowl() {
  auto bowl = kitchen::props::smallBowl(kitchen::palette::butter, kitchen::powder(kitchen::rgb(0xb8322a)), 0.75F);
  constexpr int slices = 7;
  for (int slice = 0; slice < slices; ++slice) {
    bowl->addTopping(std::make_unique<stage::Picture>("PizzaCupcakes/pepperoniRound"));
  }
  return bowl;
}
inline auto cheeseBowl() {
  return kitchen::props::smallBowl(kitchen::palette::sky, kitchen::bits(kitchen::rgb(0xffd95c)), 0.85F);
}
/// A squeeze bottle of sauce, its name in large letters under a little picture of what it is made of, so that the
/// two sauces tell apart on a shelf and in the cook's bubble.
std::unique_ptr<kitchen::Ingredient> sauceBottle(std::string name, kitchen::Colour sauce, kitchen::Colour label,
                                                 std::string_view sign);
inline auto tomatoKetchup() {
  return sauceBottle("Tomato", kitchen::rgb(0xd8261c), kitchen::palette::white, "PizzaCupcakes/tomato");
}
inline auto chilliKetchup() {
  return sauceBottle("Chilli", kitchen::rgb(0x8e1a12), kitchen::palette::butter, "PizzaCupcakes/chilli");
}
/// A stick of pepperoni with slices before it, for the shop's shelf.
inline auto pepperoniStick() { return std::make_unique<kitchen::Thing>("PizzaCupcakes/pepperoni"); }

}  // namespace pizza
