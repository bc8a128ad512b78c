#pragma once

#include "kitchen/props/Food.h"
#include "kitchen/worktop/Motion.h"

namespace kite {

/// The knife is slid under the rim of the pan that lies upturned on a cake, the pan comes off, and the knife goes
/// back to its place.
kitchen::Move priseThePanOff();

/// The item, a spatula, goes into the target, a bowl, blade first.
kitchen::Move dipSpatula();
/// The spatula's load is scraped off into the target, a bowl, which is then full to `upTo`. It stays in the air.
kitchen::Move scrapeInto(float upTo);
/// The spatula stirs the target, a bowl, until what is in it is `result`, and then goes home.
kitchen::Move stirWithSpatula(kitchen::Food result);

}  // namespace kite
