#pragma once

#include "kitchen/props/CakeLayer.h"
#include "kitchen/props/Ingredient.h"
#include "kitchen/props/Vessel.h"

/// The things that only this game has, and the foods it makes.
namespace meatloaf {

using kitchen::Colour;
using kitchen::Food;

constexpr Colour meatRed = stage::rgb(0xd9646a);
constexpr Colour mashCream = stage::rgb(0xfcecc0);
constexpr Colour loafBrown = stage::rgb(0xb0593c);

/// Ground beef, flecked with its fat.
constexpr Food groundBeef = kitchen::withPieces(kitchen::batter(meatRed), stage::rgb(0xf3b3b0));
constexpr Food mashedPotato = kitchen::whipped(mashCream);
constexpr Food meatloafMixture = kitchen::withPieces(kitchen::batter(stage::rgb(0xc4765a)), stage::rgb(0x83bd52));

/// An electric meat grinder: its button is the part "btn", and what it grinds comes out over its seat.
std::unique_ptr<kitchen::Thing> grinder();
/// A plate of two things of this picture, both called `each`, the one in front taken first.
std::unique_ptr<kitchen::Thing> plateOfTwo(const std::string& picture, const std::string& each);
std::unique_ptr<kitchen::Thing> cuttingBoard();
std::unique_ptr<kitchen::Thing> masher();
/// Black pepper in a shaker, its name written light so that it reads over the dark pepper.
std::unique_ptr<kitchen::Ingredient> pepperShaker();
/// A one-ring hob whose switch is the part "s1".
std::unique_ptr<kitchen::Thing> stove();
std::unique_ptr<kitchen::Vessel> saucePan();
std::unique_ptr<kitchen::Thing> sieve();
/// A small bowl of something chopped or ground.
std::unique_ptr<kitchen::Vessel> bowlOf(Food food, Colour glaze);
std::unique_ptr<kitchen::CakeLayer> meatloafLayer();

}  // namespace meatloaf
