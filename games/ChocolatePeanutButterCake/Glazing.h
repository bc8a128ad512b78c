#pragma once

#include "kitchen/worktop/Motion.h"

namespace peanut {

/// The item, a jug, is tipped over the target, a Cake, and its glaze runs over the top. The jug then goes home.
kitchen::Move pourGlaze(stage::Colour glaze);

}  // namespace peanut
