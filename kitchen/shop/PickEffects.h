#pragma once

#include <functional>

#include "kitchen/Basics.h"

namespace kitchen {

/// What shows where a thing on a shelf is picked. Each is a clip that rests on frame 1 out of sight and, played from
/// frame 2, shows once where it was put, then goes back to frame 1 and out of sight again.

/// Twinkles that burst round a right thing, 16 frames; `done` is called on the last.
std::unique_ptr<stage::Clip> sparkle(std::function<void()> done);
/// A puff with a cross in it, round a wrong thing, 17 frames.
std::unique_ptr<stage::Clip> missPuff();
/// The points won or lost, rising, 8 frames. Its child `pointText` holds the text `pText`.
std::unique_ptr<stage::Clip> pointsPopUp();

/// Plays one of them there, above all else of its parent.
void playAt(stage::Clip& effect, Point at);
/// Sets the pop-up's text, in mint for a gain and coral for a loss.
void setPoints(stage::Clip& popUp, const std::string& text);

}  // namespace kitchen
