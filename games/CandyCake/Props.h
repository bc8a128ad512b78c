#pragma once

#include "kitchen/props/Ingredient.h"
#include "kitchen/props/Vessel.h"
#include "kitchen/worktop/Motion.h"

/// The candy cake's own things.
namespace candy {

std::unique_ptr<kitchen::Ingredient> almondExtract();
std::unique_ptr<kitchen::Ingredient> cakeFlour();
/// A small bowl of raw egg whites.
std::unique_ptr<kitchen::Vessel> eggWhites(kitchen::Colour white);
std::unique_ptr<kitchen::Vessel> rainbowSprinkles();
/// A carton of food colour with its bottle, "bottle", hidden inside until `openTheBox` shows it.
std::unique_ptr<kitchen::Thing> colourBox(kitchen::Colour colour);
kitchen::Move openTheBox();
kitchen::Thing& bottleIn(const kitchen::Thing& box);
std::unique_ptr<kitchen::Ingredient> edibleGlue();
std::unique_ptr<kitchen::Ingredient> chocolateSyrup();

}  // namespace candy
