#pragma once

#include "kitchen/props/Pantry.h"
#include "kitchen/props/Vessel.h"

/// The things of this recipe that the kitchen's pantry does not have as they are.
namespace peanut {

std::unique_ptr<kitchen::Ingredient> cakeFlour();
std::unique_ptr<kitchen::Ingredient> bakingPowder();
std::unique_ptr<kitchen::Ingredient> bakingSoda();
std::unique_ptr<kitchen::Ingredient> peanutButter();
std::unique_ptr<kitchen::Vessel> meltedChocolate();
std::unique_ptr<kitchen::Vessel> meltedButter();
/// A dish with two pieces of butter, "butter", one for each pan.
std::unique_ptr<kitchen::Thing> butterForThePans();
std::unique_ptr<kitchen::Ingredient> glazeJug();
std::unique_ptr<kitchen::Vessel> bowlOfGems();
std::unique_ptr<kitchen::Vessel> bowlOfCups();

}  // namespace peanut
