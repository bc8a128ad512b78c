#pragma once

#include "kitchen/motions/Handling.h"

/// Building up a Cake, which is the target.
namespace kitchen {

/// The item, a layer, lands on the others with a soft bounce.
Move stack();
/// The item, a shaker, scatters sprinkles of these colours over the top and round the foot of the cake.
Move sprinkle(std::vector<Colour> colours);
/// The item is pushed into the target, a MarkedSpot: where it was let go, if the spot wants that.
Move placeTopper();
/// The target, a MarkedSpot whose guide waits unseen, shows its guide: a place that matters only from that step on.
Move showGuide();

}  // namespace kitchen
