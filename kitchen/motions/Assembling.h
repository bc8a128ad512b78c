#pragma once

#include "kitchen/props/CakeShape.h"
#include "kitchen/worktop/Motion.h"

/// Putting a layered cake together: halving a sponge, and laying fruit and cream on a Cake, which is the target.
namespace kitchen {

/// The sponge that stands on the target is cut through across its middle, and its top half is laid on `onto`,
/// where it is called "cake".
Move splitInTwo(std::string onto);

/// The item, a layer, goes on what has been spread and laid on the cake so far, which stays inside as its filling.
Move stackOnFilling();

/// Pieces of food, each a picture, come one after another out of the item, a bowl, and settle on the cake. The height
/// of each place is counted from the top of the cake as it stands.
Move layOn(const std::string& picture, const std::vector<CakePoint>& places);
/// What the item, a bowl, held is out of it now, so that it shows it is done when it goes home.
Move emptied();
/// `count` places in a ring round the middle of the top, the first at the back.
std::vector<CakePoint> ringOnTop(int count, float reach, float turnedBy = 0);

}  // namespace kitchen
