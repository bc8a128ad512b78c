#pragma once

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/worktop/Motion.h"

/// What the pizza cupcakes are made of and in, beyond the kitchen's everyday stock.
namespace pizza {

inline constexpr kitchen::Colour batterGold = kitchen::rgb(0xf3cf7e);
inline constexpr kitchen::Colour bakedCrumb = kitchen::rgb(0xe0a050);
inline constexpr kitchen::Food pizzaBatter = kitchen::batter(batterGold);

/// A tray of six paper cases, "phit1" to "phit6": the back row from the left, then the front row from the left.
std::unique_ptr<kitchen::Thing> caseTray();
/// A serving plate with six faint places, "phit11" to "phit66", for the baked cupcakes, and "tSpot" and "cSpot" for
/// the ketchup bowls.
std::unique_ptr<kitchen::Thing> servingPlate();
/// The cases of the target, a tray, rise and brown.
kitchen::Move bakeCases();
/// A baked pizza cupcake.
std::unique_ptr<kitchen::Thing> cupcake();
/// A tray of six baked cupcakes, "phit1" to "phit6".
std::unique_ptr<kitchen::Thing> cupcakeTray();
/// The target, a case of the tray, shows its layer "cheese" or "pepperoni" over all that lies in it.
kitchen::Move layTopping(const std::string& topping);
inline auto pepperoniBowl() {
  return kitchen::props::smallBowl(kitchen::palette::butter, kitchen::bits(kitchen::rgb(0xc8322a)), 0.8F);
}
inline auto cheeseBowl() {
  return kitchen::props::smallBowl(kitchen::palette::sky, kitchen::bits(kitchen::rgb(0xffd95c)), 0.85F);
}
inline auto tomatoKetchup() {
  return kitchen::props::jar("Tomato\nketchup", kitchen::liquid(kitchen::rgb(0xd8261c)), kitchen::rgb(0xf2707f));
}
inline auto chilliKetchup() {
  return kitchen::props::jar("Chilli\nketchup", kitchen::liquid(kitchen::rgb(0x9c1a14)), kitchen::palette::butter);
}

}  // namespace pizza
