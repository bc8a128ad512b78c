#pragma once

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

/// What the lemon cake is made of, beyond the kitchen's everyday stock.
namespace lemon {

inline constexpr kitchen::Colour lemonYellow = kitchen::rgb(0xffd93b);
inline constexpr kitchen::Colour juiceYellow = kitchen::rgb(0xfff09a);
inline constexpr kitchen::Colour curdYellow = kitchen::rgb(0xf8c727);
inline constexpr kitchen::Colour glazeWhite = kitchen::rgb(0xfffbee);
inline constexpr kitchen::Colour lemonBatter = kitchen::rgb(0xf9e49a);

/// A small bowl of grated lemon peel.
std::unique_ptr<kitchen::Vessel> lemonZest();
/// A glass jug of lemon juice, enough for the batter and the glaze.
std::unique_ptr<kitchen::Ingredient> lemonJuice();
/// Two eggs, cracked into a small bowl.
std::unique_ptr<kitchen::Vessel> crackedEggs();
/// A small bowl of lemon curd, for a knife to scoop from.
std::unique_ptr<kitchen::Vessel> lemonCurd();
/// A little board with two lemon slices on it, "lemon1" on the left and "lemon2" on the right.
std::unique_ptr<kitchen::Thing> lemonSlices();

}  // namespace lemon
