#pragma once

#include <functional>
#include <span>

#include "stage/DrawList.h"

namespace stage {

/// The parts of a batch's texture, in its 0 to 1 space, within which every pixel is opaque, even as it is filtered.
using SolidParts = std::function<std::span<const Rect>(const Batch&)>;

/// The same picture with fewer pixels to draw: the same batches in the same order, less what lies beneath the solid
/// parts of the batches above them. Only upright rectangles of a single colour are cut or hide others, so the
/// pixels that are still drawn are drawn just as before.
DrawList withoutHidden(const DrawList& list, const SolidParts& solidOf);

}  // namespace stage
