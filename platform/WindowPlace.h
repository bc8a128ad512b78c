#pragma once

#include "platform/Sdl.h"

namespace platform {

/// What a window manager draws around a window: its title bar and its borders, in screen units.
struct Frame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

/// Where the inside of a window lies so that, frame and all, it stays in the desktop's usable area, in the middle of
/// it: of `wanted`'s shape, and as large as `wanted` at most.
SDL_Rect placeWindow(SDL_Rect usable, Frame frame, SDL_Point wanted);

}  // namespace platform
