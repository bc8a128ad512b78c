#pragma once

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

/// What the banana cake is made of, beyond the kitchen's everyday stock.
namespace banana {

inline constexpr kitchen::Colour bananaYellow = kitchen::rgb(0xf7dc7c);
inline constexpr kitchen::Colour walnutBrown = kitchen::rgb(0x9a6238);
inline constexpr kitchen::Food cakeBatter = kitchen::batter(kitchen::rgb(0xedcf8c));
/// The batter once the walnuts are stirred in, as it goes into the pan.
inline constexpr kitchen::Food walnutBatter = kitchen::withPieces(cakeBatter, walnutBrown);

inline auto brownSugar() { return kitchen::props::jar("Brown\nsugar", kitchen::powder(kitchen::rgb(0xc58a4e))); }
inline auto buttermilk() { return kitchen::props::milkBottle("Butter-\nmilk"); }
inline auto mashedBanana() {
  return kitchen::props::smallBowl(kitchen::palette::coral, kitchen::whipped(bananaYellow), 0.75F);
}
inline auto walnuts() { return kitchen::props::smallBowl(kitchen::palette::mint, kitchen::bits(walnutBrown), 0.7F); }

}  // namespace banana
