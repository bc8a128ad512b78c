#pragma once

#include <functional>

#include "kitchen/worktop/Motion.h"
#include "kitchen/worktop/Thing.h"

/// Level 3's daisy mould, and what turns batter in it into candy flowers on sticks.
namespace flower {

/// A mould of three daisy cavities, `phit1` to `phit3`, each holding its flower-to-be, `flower`.
std::unique_ptr<kitchen::Thing> daisyMould();
/// A can of baking spray with a cap.
std::unique_ptr<kitchen::Thing> sprayCan();
/// It holds colour as a spoon holds batter.
std::unique_ptr<kitchen::Thing> pastryBrush();
/// A cup of lollipop sticks, which holds a flower on a stick in its seat.
std::unique_ptr<kitchen::Thing> stickCup();
/// A plate with three places for flowers on sticks, `pipe1` to `pipe3`.
std::unique_ptr<kitchen::Thing> displayPlate();

/// A cavity whose flower is not yet poured.
bool isUnfilled(kitchen::Thing& cavity);

/// The item, a spray can, mists the target over and goes home.
kitchen::Move mistOver();
/// The item, a loaded brush, paints the target cavity green.
kitchen::Move paintCavity();
/// The item, a loaded spatula, fills the target cavity with the colour that `label` names then.
kitchen::Move fillCavity(std::function<std::string()> label);
/// Every flower in the target (the oven) turns to candy.
kitchen::Move bakeTheFlowers();
/// One stick rises from the target cup, for a flower.
kitchen::Move raiseAStick();
/// The item, a flower, goes onto the raised stick of the target cup.
kitchen::Move pushOntoTheStick();

}  // namespace flower
