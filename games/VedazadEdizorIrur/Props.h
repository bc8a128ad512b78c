#pragma once

#include "kitchen/props/Pantry.h"
#include "kitchen/props/Vessel.h"

/// The things of this recipe that the kitchen's pantry does not have as they are.
namespace pumpkin {

std::unique_ptr<kitchen::Vessel> gingerCrisps();
std::unique_ptr<kitchen::Vessel> meltedButter();
std::unique_ptr<kitchen::Ingredient> creamCheeseTub(kitchen::Food food);
std::unique_ptr<kitchen::Ingredient> pumpkinPuree();
std::unique_ptr<kitchen::Ingredient> spice(std::string words, kitchen::Colour colour);
std::unique_ptr<kitchen::Ingredient> heavyCream();
std::unique_ptr<kitchen::Ingredient> greenColour();

}  // namespace pumpkin
