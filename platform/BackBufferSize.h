#pragma once

#include <functional>
#include <optional>

#include "platform/Sdl.h"

namespace platform {

/// Whether a frame of a window that is presented by copies of parts of its back buffer may be copied, or is to be
/// swapped. The display refuses a copy that reaches beyond the back buffer, which stops the app, and a copy of a back
/// buffer that is not of the window's size lands in the wrong place. The back buffer follows the window's size only
/// as it is swapped, and the software renderer's does so a swap late: each frame drawn after a swap finds the window's
/// size, and the back buffer takes the size that the frame drawn after the swap before found. So a frame is copied only
/// where the frames drawn after the last two swaps found the window at the size that it was drawn at, and swapped
/// elsewhere; a swap leaves the back buffer's pixels undefined, so the frame after it is to be drawn whole.
class BackBufferSize {
 public:
  enum class Present { copy, swap };

  /// As a frame is presented. `output` is the size that it was drawn at. `window` tells the window's size as the
  /// display has it now, and is asked only of the first frame drawn after a swap.
  Present choose(SDL_Point output, const std::function<std::optional<SDL_Point>()>& window);
  /// The window has lost its picture or changed its size: the next frame is swapped.
  void swapNext() { swapNext_ = true; }

 private:
  Present swap();

  bool swapNext_ = true;
  bool firstAfterASwap_ = false;
  /// What the first frame after the swap before the last found.
  std::optional<SDL_Point> foundBefore_;
  std::optional<SDL_Point> known_;
};

}  // namespace platform
