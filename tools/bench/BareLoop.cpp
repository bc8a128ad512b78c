/*
 * Times plain SDL drawing in a window and renderer made afresh for each call. Both entry points
 * clear, present and then call finishDrawing, so that the time a caller measures includes work
 * that SDL had merely queued. meanPictureFrame also copies one texture over the whole window and
 * averages its repeated frames.
 */
#include "tools/bench/BareLoop.h"

#include <SDL_image.h>

#include <chrono>

#include "platform/Window.h"

namespace bench {
namespace {

using Renderer = platform::Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// As the app's own renderer is made, so that both draw through the same driver.
Renderer rendererFor(const platform::Window& window) {
  // With -1, SDL picks the first driver that supports these flags.
  Renderer renderer(SDL_CreateRenderer(&window.handle(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer) throw platform::sdlError("Cannot draw in a window");
  return renderer;
}

}  // namespace

void finishDrawing(SDL_Renderer& renderer) {
  // Reading a pixel back waits for all that was drawn before it.
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(&renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

double meanPictureFrame(const std::filesystem::path& picture, int frames) {
  const platform::Window window({screenWidth, screenHeight});
  const Renderer renderer = rendererFor(window);
  // Locals are destroyed in reverse order: the texture before its renderer, and the renderer
  // before its window. Keep them declared in this order.
  const platform::Handle<SDL_Texture, SDL_DestroyTexture> texture(IMG_LoadTexture(renderer.get(), picture.c_str()));
  if (!texture) throw platform::sdlError("Cannot read " + picture.string());

  const auto drawFrame = [&] {
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    finishDrawing(*renderer);
  };
  drawFrame();
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) drawFrame();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  // `frames` must be above 0, since it divides: 250 ms over 100 frames gives 2.5.
  return spent.count() / frames;
}

void showEmptyWindow() {
  const platform::Window window({screenWidth, screenHeight});
  const Renderer renderer = rendererFor(window);
  SDL_RenderClear(renderer.get());
  SDL_RenderPresent(renderer.get());
  finishDrawing(*renderer);
}

}  // namespace bench
