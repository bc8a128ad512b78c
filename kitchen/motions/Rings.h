#pragma once

#include "kitchen/worktop/Motion.h"

namespace kitchen {

/// The item, a filled piping bag, pipes a ring of swirls of its filling round the top of the target, a Cake, at this
/// share of its radius, and goes home.
Move pipeRing(float reach, int swirls = 12);

}  // namespace kitchen
