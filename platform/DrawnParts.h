#pragma once

#include <vector>

#include "platform/Pixels.h"

namespace platform {

/// A few rectangles of the picture, in its 0 to 1 space, outside which every pixel is clear: drawing only these
/// leaves out its clear middle and corners, which cost as much to draw as the rest. Empty where the whole picture is
/// as quick to draw.
std::vector<stage::Rect> drawnParts(const Pixels& pixels);

}  // namespace platform
