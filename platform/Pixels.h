#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/Sdl.h"
#include "stage/Colour.h"

namespace platform {

/// Colours multiplied by their alpha, so that filtering never darkens an edge.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// The alpha of an image, which is all that painting through it takes: letters as the font library sets them.
class Stencil {
 public:
  /// Nothing, where no image was made.
  explicit Stencil(Surface image);

  int width() const { return image_ ? image_->w : 0; }
  int height() const { return image_ ? image_->h : 0; }
  /// The alpha of the row's pixel x is at `[x * 4]`.
  const std::uint8_t* row(int y) const { return alpha_ + static_cast<std::ptrdiff_t>(y) * image_->pitch; }

 private:
  Surface image_;
  const std::uint8_t* alpha_ = nullptr;
};

/// A picture on its way to becoming a texture, and the box that it covers.
class Pixels {
 public:
  /// All clear.
  Pixels(int width, int height, stage::Rect box);
  /// From an image with straight alpha.
  Pixels(SDL_Surface& surface, stage::Rect box);
  /// The same, in the image's own memory where its pixels are laid out as these are, which saves a copy.
  Pixels(Surface surface, stage::Rect box);
  /// The same, in memory of their own that holds at least width times height of them, row after row.
  Pixels(std::unique_ptr<Pixel[]> straight, int width, int height, stage::Rect box);

  int width() const { return width_; }
  int height() const { return height_; }
  const stage::Rect& box() const { return box_; }
  std::span<Pixel> all() { return {pixels_, size()}; }
  std::span<const Pixel> all() const { return {pixels_, size()}; }
  Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

  /// Each pixel is the mean of four.
  Pixels halved() const;
  /// Of another size, filtered as a texture drawn at that size is: each pixel between the four nearest of these.
  Pixels resized(int width, int height) const;
  /// With a clear pixel all round, which is what gives a drawn edge its smoothness.
  Pixels bordered() const;
  /// The box of a picture of this box and size once it is bordered.
  static stage::Rect borderedBox(stage::Rect box, int width, int height);
  /// The length of a side once it is halved.
  static int halvedLength(int length) { return (length + 1) / 2; }
  /// Paints a colour through the alpha of `stencil`, whose top left corner goes to (left, top).
  void paint(const Stencil& stencil, int left, int top, stage::Colour colour);
  /// Back to straight alpha, for a renderer that knows no other.
  void straighten();

 private:
  struct Unset {};
  /// Pixels that are all to be written before they are read.
  Pixels(int width, int height, stage::Rect box, Unset /*unset*/);
  size_t index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }
  size_t size() const { return index(0, height_); }
  void premultiply();

  int width_;
  int height_;
  stage::Rect box_;
  /// One of these holds the pixels.
  std::unique_ptr<Pixel[]> owned_;
  Surface surface_;
  Pixel* pixels_;
};

}  // namespace platform
