#include "platform/Pixels.h"

#include <algorithm>

namespace platform {
namespace {

std::uint8_t times(unsigned value, unsigned alpha) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); }

}  // namespace

Pixels::Pixels(int width, int height, stage::Rect box)
    : width_(width), height_(height), box_(box), owned_(std::make_unique<Pixel[]>(size())), pixels_(owned_.get()) {}

Pixels::Pixels(int width, int height, stage::Rect box, Unset /*unset*/)
    : width_(width),
      height_(height),
      box_(box),
      owned_(std::make_unique_for_overwrite<Pixel[]>(size())),
      pixels_(owned_.get()) {}

Pixels::Pixels(Surface surface, stage::Rect box) : width_(surface->w), height_(surface->h), box_(box) {
  const bool laidOutAlike = surface->format->format == SDL_PIXELFORMAT_RGBA32 &&
                            surface->pitch == width_ * int{sizeof(Pixel)} && !SDL_MUSTLOCK(surface.get());
  if (!laidOutAlike) {
    *this = Pixels(*surface, box);
    return;
  }
  // Memory that has just been written is quick to use again, where new memory is slow to touch the first time.
  pixels_ = static_cast<Pixel*>(surface->pixels);
  surface_ = std::move(surface);
  premultiply();
}

Pixels::Pixels(SDL_Surface& surface, stage::Rect box) : Pixels(surface.w, surface.h, box, Unset{}) {
  // Only a whole conversion of the surface knows about palettes and colour keys.
  const bool plain = !surface.format->palette && !SDL_HasColorKey(&surface);
  const Surface converted(plain ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Surface& source = converted ? *converted : surface;
  if (SDL_ConvertPixels(width_, height_, source.format->format, source.pixels, source.pitch, SDL_PIXELFORMAT_RGBA32,
                        pixels_, width_ * int{sizeof(Pixel)}) != 0) {
    throw sdlError("Cannot convert an image");
  }
  premultiply();
}

void Pixels::premultiply() {
  for (Pixel& p : all()) {
    if (p.a != SDL_ALPHA_OPAQUE) p = {times(p.r, p.a), times(p.g, p.a), times(p.b, p.a), p.a};
  }
}

Pixels Pixels::halved() const {
  Pixels half((width_ + 1) / 2, (height_ + 1) / 2, box_, Unset{});
  for (int y = 0; y < half.height_; ++y) {
    const Pixel* upper = &at(0, 2 * y);
    const Pixel* lower = &at(0, std::min(2 * y + 1, height_ - 1));
    for (int x = 0; x < half.width_; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, width_ - 1);
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        const int sum = upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

Pixels Pixels::bordered() const {
  const float across = box_.width / static_cast<float>(width_);
  const float down = box_.height / static_cast<float>(height_);
  Pixels framed(width_ + 2, height_ + 2,
                {box_.x - across, box_.y - down, box_.width + 2 * across, box_.height + 2 * down});
  for (int y = 0; y < height_; ++y) std::copy_n(&at(0, y), width_, &framed.at(1, y + 1));
  return framed;
}

void Pixels::paint(const Pixels& stencil, int left, int top, stage::Colour colour) {
  for (int y = std::max(top, 0); y < std::min(top + stencil.height_, height_); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + stencil.width_, width_); ++x) {
      const float cover = static_cast<float>(stencil.at(x - left, y - top).a) / 255 * colour.a;
      if (cover <= 0) continue;
      const auto over = [cover](std::uint8_t below, float above) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
        return static_cast<std::uint8_t>(stage::blend(below, above * 255, cover) + 0.5F);
      };
      Pixel& p = at(x, y);
      p = {over(p.r, colour.r), over(p.g, colour.g), over(p.b, colour.b), over(p.a, 1)};
    }
  }
}

void Pixels::straighten() {
  for (Pixel& p : all()) {
    if (p.a == 0) continue;
    const auto whole = [&p](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / p.a, 255)); };
    p = {whole(p.r), whole(p.g), whole(p.b), p.a};
  }
}

}  // namespace platform
