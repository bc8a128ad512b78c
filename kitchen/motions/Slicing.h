#pragma once

#include "kitchen/motions/Handling.h"

namespace kitchen {

/// The item, a knife with a point "tip" on its left, cuts the target, a Cake, twice.
Move cutCake();
/// The slice slides a little way out of the target, a Cake that has been cut.
Move drawOutSlice();
/// The item, a Slice, is set on the target and turned to show its layers.
Move serve();

}  // namespace kitchen
