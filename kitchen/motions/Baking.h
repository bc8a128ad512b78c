#pragma once

#include "kitchen/props/Food.h"
#include "kitchen/worktop/Motion.h"

/// What heat does to food, and getting a cake out of its pan.
namespace kitchen {

/// Every cake pan in the target, an oven, rises and browns.
Move bake();
/// The batter in every case that the target, a tin or tray, holds rises to the brim and browns to this. A case with a
/// layer "dome" shows it swelling out over the brim.
Move bakeInCases(Colour baked);
/// What is in the bowl in the target, a microwave, melts into this.
Move melt(Food melted);
/// Steam rises from the target.
Move steam();
/// The hand of the target, a kitchen timer, goes once round, and the timer rings.
Move runDown();

/// The item, a knife, runs round the cake pan that is the target or stands on it. It stays in the air.
Move loosen();
/// The cake pan that is the item or stands on it lands bottom up on the target, as its guest "cake".
Move turnOut();
/// The upturned pan comes off the cake that is the target or stands on it.
Move liftThePan();

}  // namespace kitchen
