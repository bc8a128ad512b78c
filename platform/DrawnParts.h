#pragma once

#include <vector>

#include "platform/Pixels.h"
#include "platform/Silhouette.h"

namespace platform {

/// A few rectangles of the picture, in its 0 to 1 space, outside which every pixel is clear: drawing only these
/// leaves out its clear middle and corners, which cost as much to draw as the rest. Empty where the whole picture is
/// as quick to draw.
std::vector<stage::Rect> drawnParts(const Pixels& pixels);

/// A few rectangles of the picture, in its 0 to 1 space, within which every pixel is opaque, and stays so as it is
/// filtered: what lies beneath them need not be drawn.
std::vector<stage::Rect> solidParts(const Pixels& pixels);

}  // namespace platform

namespace platform {

/// What of a picture is drawn, what of it is solid, as the two above find them, and how much of it shows.
struct PictureParts {
  std::vector<stage::Rect> drawn;
  std::vector<stage::Rect> solid;
  Cover cover;
};
PictureParts partsOf(const Pixels& pixels);

}  // namespace platform
