#pragma once

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/PipingBag.h"
#include "kitchen/worktop/Motion.h"

/// What the cupcakes are made of and in, beyond the kitchen's everyday stock.
namespace cupcakes {

inline constexpr kitchen::Colour frostingPink = kitchen::rgb(0xf7a6c4);
inline constexpr kitchen::Colour batterYellow = kitchen::rgb(0xf4d58d);
inline constexpr kitchen::Colour bakedCrumb = kitchen::rgb(0xe2a55a);
inline constexpr kitchen::Food cupcakeBatter = kitchen::batter(batterYellow);

/// A tin of six paper cases, called "cup1" to "cup6": the back row from the right, then the front row from the left.
std::unique_ptr<kitchen::Thing> cupcakeTin();
inline auto creamCheeseTub() { return kitchen::props::tub("Cream\ncheese", kitchen::whipped(kitchen::palette::white)); }
inline auto icingSugar() { return kitchen::props::paperBag("Icing\nsugar", kitchen::powder(kitchen::palette::white)); }
inline auto bakingPowder() { return kitchen::props::sodaJar("props/powderJar"); }
/// A bag of frosting of that colour, filled and tied, for piping.
std::unique_ptr<kitchen::PipingBag> frostingBag(kitchen::Colour frosting);
/// A baked cupcake, its decorations hidden until they are put on: the layers "frosting" (tinted by its slot),
/// "crystals", "stars", "balls", "strands", and the toppings "cherry", "berry", "heart" and "candy".
std::unique_ptr<kitchen::Thing> cupcake(kitchen::Colour frosting);
/// Two tiers, each with a cupcake at the left and right: "cupcake1" and "cupcake2" below, "cupcake3" and "cupcake4"
/// above.
std::unique_ptr<kitchen::Thing> cupcakeStand(const std::array<kitchen::Colour, 4>& frostings);
/// A jar of sprinkles whose picture is one of "Cupcakes/crystalsJar" and the like.
std::unique_ptr<kitchen::Thing> sprinkleJar(std::string_view picture);

/// The item, a spatula loaded with frosting, scrapes it into the target, a piping bag, and goes home.
kitchen::Move scrapeIntoBag();
/// The item goes to the target, a cupcake, and a layer of the cupcake shows: frosting, sprinkles or a topping.
kitchen::Move decorate(const std::string& layer, bool itemStays);

}  // namespace cupcakes
