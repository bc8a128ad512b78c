#pragma once

#include <array>

#include "kitchen/props/Vessel.h"
#include "kitchen/worktop/Motion.h"

/// The cupcakes of level 2: liners that are filled, bake into cupcakes, lose their tops and give up flowers.
namespace flower {

/// A paper liner that holds batter. It holds a sponge flower, `flower`, that shows once one is cut from it.
std::unique_ptr<kitchen::Vessel> cupcakeLiner();
/// The flower cutter.
std::unique_ptr<kitchen::Thing> flowerCutter();

/// The batter in the liners rises into domes.
kitchen::Move riseInTheOven(const std::array<kitchen::Vessel*, 6>& cupcakes);
/// The knife runs along the row and every dome goes, leaving flat tops.
kitchen::Move levelTheTops(const std::array<kitchen::Vessel*, 6>& cupcakes);
/// The cutter, the item, presses a flower out of the target cupcake's top, and stays in the hand.
kitchen::Move cutAFlower();

}  // namespace flower
