#pragma once

#include "kitchen/worktop/Motion.h"

/// Working with a PipingBag. It is filled with `pour`.
namespace kitchen {

// The bag is the target of these two.
Move openBag();
Move tieBag();

/// The item, a bag, pipes a picture onto the target, a MarkedSpot, and stays in the air. The picture's layers grow
/// under the nozzle one after another, each from the point "root". Its slot "frosting" takes the
/// colour of the filling, and all of it is tinted `whileWet` until it has set.
Move pipe(std::string picture, Colour whileWet = palette::white);
/// All that was piped on the target's spots hardens.
Move letSet();

}  // namespace kitchen
