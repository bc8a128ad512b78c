#pragma once

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Packets.h"
#include "kitchen/props/Pantry.h"

/// What the banana cake is made of, beyond the kitchen's everyday stock.
namespace banana {

inline constexpr kitchen::Colour bananaYellow = kitchen::rgb(0xf7dc7c);
inline constexpr kitchen::Colour walnutBrown = kitchen::rgb(0xc28450);
inline constexpr kitchen::Food cakeBatter = kitchen::batter(kitchen::rgb(0xedcf8c));
/// The batter once the walnuts are stirred in, as it goes into the pan.
inline constexpr kitchen::Food walnutBatter = kitchen::withPieces(cakeBatter, walnutBrown);

inline auto brownSugar() { return kitchen::props::jar("Brown\nsugar", kitchen::powder(kitchen::rgb(0xc58a4e))); }
inline auto buttermilk() { return kitchen::props::milkBottle("Butter-\nmilk"); }
inline auto mashedBanana() {
  return kitchen::props::smallBowl(kitchen::palette::coral, kitchen::whipped(bananaYellow), 0.75F);
}
/// Walnut halves heaped in a bowl, each large enough to be known by its crinkles.
inline auto walnuts() { return kitchen::props::bowlOf("BananaCake/walnut", walnutBrown, kitchen::palette::mint, 2.1F); }

}  // namespace banana
