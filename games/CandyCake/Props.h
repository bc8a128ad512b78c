#pragma once

#include "kitchen/props/Ingredient.h"
#include "kitchen/props/Vessel.h"

/// The candy cake's own things.
namespace candy {

std::unique_ptr<kitchen::Ingredient> almondExtract();
std::unique_ptr<kitchen::Ingredient> cakeFlour();
std::unique_ptr<kitchen::Vessel> rainbowSprinkles();

}  // namespace candy
