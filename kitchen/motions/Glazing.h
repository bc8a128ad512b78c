#pragma once

#include "kitchen/worktop/Motion.h"

namespace kitchen {

/// The item, a jug, is tipped over the target, a Cake, and its glaze runs over the top. The jug then goes home.
Move pourGlaze(stage::Colour glaze);

}  // namespace kitchen
