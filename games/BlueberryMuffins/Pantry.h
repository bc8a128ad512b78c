#pragma once

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/worktop/Motion.h"

/// What the muffins are made of and in, beyond the kitchen's everyday stock.
namespace blueberry {

inline constexpr kitchen::Colour berryBlue = kitchen::rgb(0x4c50ac);
inline constexpr kitchen::Colour batterCream = kitchen::rgb(0xf6e2b0);
inline constexpr kitchen::Colour bakedGold = kitchen::rgb(0xe3a450);

inline auto milk() { return kitchen::props::milkBottle("Milk"); }
/// A bowl of fresh blueberries.
std::unique_ptr<kitchen::Vessel> blueberries();
/// A ladle, lying down, that holds a ladleful of whatever it last scooped.
std::unique_ptr<kitchen::Ingredient> ladle();
/// A measuring jug, empty; the oil, the egg and the milk are whisked in it.
std::unique_ptr<kitchen::Vessel> measuringJug();
/// A tin of six paper cases, "cup1" to "cup6": the back row from the left, then the front row from the left.
std::unique_ptr<kitchen::Thing> muffinTin();

/// The batter in each cup of the target, a tin, rises into a golden top, the case's layer "dome".
kitchen::Move bakeMuffins();

}  // namespace blueberry
