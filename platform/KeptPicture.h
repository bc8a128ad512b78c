#pragma once

namespace platform {

/// Asks the display to keep what was drawn in the window from one frame to the next, so that a frame need only draw
/// what changed, and tells whether it will. Call it where the window's renderer has just made its context current.
/// A window that is presented by copies of parts of its back buffer keeps its picture there, since it is never
/// swapped.
bool keepPictureBetweenFrames(bool presentedByCopies);

}  // namespace platform
