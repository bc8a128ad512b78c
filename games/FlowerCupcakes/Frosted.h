#pragma once

#include "kitchen/game/Progress.h"
#include "kitchen/worktop/Thing.h"

/// Level 4's cupcakes, the plate they are served on and the tray of candy flowers that crowns three of them.
namespace flower {

constexpr const char* swirlPicture = "FlowerCupcakes/swirl";

/// A plate of three baked cupcakes, named from `firstName` on ("phit4", "phit5", "phit6"); each has a spot `top`.
std::unique_ptr<kitchen::Thing> plateOfCupcakes(const std::string& firstName);
/// Whether the spot is the top of a cupcake of the plate for red frosting, `plate2`.
bool isRedCupcakeTop(const kitchen::Thing& top);
/// The serving plate: places `s1` to `s6` for the cupcakes, and `phit1` to `phit3` for flowers on the back three.
std::unique_ptr<kitchen::Thing> servingPlate();
/// A tray of three candy flowers on sticks, `candy1` to `candy3`.
std::unique_ptr<kitchen::Thing> candyTray();
/// The tray's flowers take the colours that level 3 kept, in the order they stood on its plate.
void setOutTheCandies(kitchen::Thing& tray, const std::vector<kitchen::Placing>& placings);

}  // namespace flower
