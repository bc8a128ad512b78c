#pragma once

#include "stage/DrawList.h"

namespace stage {

/// The upright box around all that a batch draws.
Rect boxAround(const Batch& batch);

/// Where two pictures may differ: boxes in the view around every batch that one of them draws and the other does
/// not, joined where they overlap. Redrawing these boxes of the one picture turns it into the other.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& now);

}  // namespace stage
