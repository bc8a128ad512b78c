#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace bake {

/// Renders an SVG file at the size at which pictures are baked.
void render(const std::filesystem::path& svg, const std::filesystem::path& png);

/// A rendered layer, cut down to what is drawn.
class Raster {
 public:
  explicit Raster(const std::filesystem::path& png);

  /// What is drawn, in pixels of the rendering.
  const SDL_Rect& drawn() const { return drawn_; }
  bool opaque() const { return opaque_; }
  /// The manifest's coarse grid of the shape: one hexadecimal number per row.
  std::string shape() const;
  /// Writes what is drawn, with a clear border unless it is opaque.
  void save(const std::filesystem::path& png) const;

 private:
  int alphaAt(int x, int y) const;

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels_;
  SDL_Rect drawn_{};
  bool opaque_ = false;
};

}  // namespace bake
