#pragma once

#include "platform/Renderer.h"
#include "platform/Window.h"

namespace harness {

/// The real renderer on a window that is never seen.
struct Camera {
  explicit Camera(const platform::AppFolder& folder, SDL_Point size = {800, 480},
                  platform::Gpu::Keeping keeping = platform::Gpu::Keeping::asTheWindowAllows)
      : window(size), renderer(window.handle(), folder, keeping) {}

  platform::Window window;
  platform::Renderer renderer;
};

}  // namespace harness
