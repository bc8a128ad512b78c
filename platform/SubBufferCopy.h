#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Sdl.h"

namespace platform {

/// Whether the driver's list of extensions, separated by spaces, names this one whole.
bool namesExtension(std::string_view extensions, std::string_view name);
/// Whether a GL renderer's name is that of one that draws on the processor.
bool namesASoftwareRenderer(std::string_view renderer);
/// Where the window is drawn through GLX and it can copy a part of the back buffer to the window: on X11, where GL
/// draws on the processor and the display's GLX names `GLX_MESA_copy_sub_buffer` (none where the display has no
/// GLX). On a graphics device the whole window is cheap to present, and a swap is timed to the screen's refresh, which
/// a copy is not.
bool copiesSubBuffers(std::string_view videoDriver, std::optional<std::string_view> glxExtensions,
                      bool drawsInSoftware);
/// Boxes of the output, in pixels from its top left, as the same rectangles counted from its bottom left, as GL counts.
std::vector<SDL_Rect> fromTheBottomLeft(std::span<const SDL_Rect> boxes, int outputHeight);

/// Presents a frame by copying the boxes that it drew again from the back buffer to the window, so that only they are
/// sent to the display. The back buffer is never swapped, so it goes on holding the whole picture.
class SubBufferCopy {
 public:
  /// Whether the display's GLX can copy parts of the back buffer, where it offers no direct rendering on a graphics
  /// device, asked before the video starts: else the window is drawn through EGL, which can keep its picture between
  /// frames. False where the display or GLX cannot be had.
  static bool offeredByTheDisplay();
  /// For the window whose GLX context is current, where it offers the copy and draws on the processor.
  static std::optional<SubBufferCopy> ofTheCurrentContext();

  /// Boxes of the output, in pixels from its top left. Whatever is still queued for them must have been handed on.
  void present(std::span<const SDL_Rect> boxes, SDL_Point output) const;
  /// The window's size as the display has it now, which may not yet be the size that SDL tells of it. None where the
  /// display cannot tell.
  std::optional<SDL_Point> windowSize() const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using Geometry = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y, unsigned* width,
                           unsigned* height, unsigned* border, unsigned* depth);

  SubBufferCopy(Copy copy, Geometry geometry, void* display, unsigned long drawable)
      : copy_(copy), geometry_(geometry), display_(display), drawable_(drawable) {}

  Copy copy_;
  Geometry geometry_;
  void* display_;
  unsigned long drawable_;
};

}  // namespace platform
