#pragma once

#include "stage/DrawList.h"

namespace stage {

/// The upright box around all that a batch draws.
Rect boxAround(const Batch& batch);

/// Where two pictures may differ: boxes in the view around every batch that one of them draws and the other does
/// not, joined where they overlap. Redrawing these boxes of the one picture turns it into the other.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& now);

/// Whether `now` draws what `before` does, every vertex moved by less than `pixel` along each axis and nothing else
/// changed: a motion that has not yet moved anything by a whole pixel of the output.
bool movedLessThan(const DrawList& before, const DrawList& now, Point pixel);

}  // namespace stage
