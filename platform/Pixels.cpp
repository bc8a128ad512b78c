/*
 * Holds a picture as unpadded rows of premultiplied pixels and works on it in main memory. The
 * constructors that take straight alpha convert the layout where they must and then premultiply
 * exactly once. Halving, resizing and bordering leave the picture alone and return a new one,
 * while painting and straightening change it in place. All of these but straightening count on
 * premultiplied colours, so straightening comes last.
 */
#include "platform/Pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// Adding 127 before the division rounds to the nearest: 200 at alpha 128 is 25727 / 255, which
// gives 100.
std::uint8_t times(unsigned value, unsigned alpha) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); }

}  // namespace

// `size()` reads the width and height, and `pixels_` reads `owned_`, so the members must stay
// declared in this order.
Pixels::Pixels(int width, int height, stage::Rect box)
    : width_(width), height_(height), box_(box), owned_(std::make_unique<Pixel[]>(size())), pixels_(owned_.get()) {}

Pixels::Pixels(int width, int height, stage::Rect box, Unset /*unset*/)
    : width_(width),
      height_(height),
      box_(box),
      owned_(std::make_unique_for_overwrite<Pixel[]>(size())),
      pixels_(owned_.get()) {}

Pixels::Pixels(Surface surface, stage::Rect box) : width_(surface->w), height_(surface->h), box_(box) {
  // `index` knows no padding between rows, so the pitch has to be exactly the width in bytes.
  const bool laidOutAlike = surface->format->format == SDL_PIXELFORMAT_RGBA32 &&
                            surface->pitch == width_ * int{sizeof(Pixel)} && !SDL_MUSTLOCK(surface.get());
  if (!laidOutAlike) {
    *this = Pixels(*surface, box);
    // The pixels taken over are already premultiplied, and doing it again would darken every
    // translucent one.
    return;
  }
  // Memory that has just been written is quick to use again, where new memory is slow to touch the first time.
  pixels_ = static_cast<Pixel*>(surface->pixels);
  // Moving the handle leaves the pixels where they are, so `pixels_` stays valid for as long as
  // `surface_` is held.
  surface_ = std::move(surface);
  premultiply();
}

Pixels::Pixels(std::unique_ptr<Pixel[]> straight, int width, int height, stage::Rect box)
    : width_(width), height_(height), box_(box), owned_(std::move(straight)), pixels_(owned_.get()) {
  premultiply();
}

Pixels::Pixels(SDL_Surface& surface, stage::Rect box) : Pixels(surface.w, surface.h, box, Unset{}) {
  // Only a whole conversion of the surface knows about palettes and colour keys.
  const bool plain = !surface.format->palette && !SDL_HasColorKey(&surface);
  // Stays null for a plain surface, whose pixels are then converted straight into this picture's
  // memory without a copy in between.
  const Surface converted(plain ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Surface& source = converted ? *converted : surface;
  if (SDL_ConvertPixels(width_, height_, source.format->format, source.pixels, source.pitch, SDL_PIXELFORMAT_RGBA32,
                        pixels_, width_ * int{sizeof(Pixel)}) != 0) {
    throw sdlError("Cannot convert an image");
  }
  premultiply();
}

Stencil::Stencil(Surface image) : image_(std::move(image)) {
  // Width and height are then 0, so painting never reaches `row`, which would use the null
  // pointer.
  if (!image_) return;
  const SDL_PixelFormat& format = *image_->format;
  // Read where it lies rather than converted, since only the alpha is wanted.
  if (format.BytesPerPixel != sizeof(Uint32) || format.Amask == 0 || format.Ashift % 8 != 0 || SDL_MUSTLOCK(image_)) {
    image_.reset(SDL_ConvertSurfaceFormat(image_.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!image_) throw sdlError("Cannot convert an image");
  }
  // Looked up afresh, because `format` belongs to the image that may just have been replaced.
  const int byte = image_->format->Ashift / 8;
  // Points at the alpha of the first pixel, from which each step of 4 bytes meets the next one. A
  // shift of 24 is byte 3 on a little-endian machine and byte 0 on a big-endian one.
  alpha_ = static_cast<const std::uint8_t*>(image_->pixels) + (SDL_BYTEORDER == SDL_LIL_ENDIAN ? byte : 3 - byte);
}

void Pixels::premultiply() {
  for (Pixel& p : all()) {
    // Opaque pixels are left out because multiplying by 255 / 255 changes nothing.
    if (p.a != SDL_ALPHA_OPAQUE) p = {times(p.r, p.a), times(p.g, p.a), times(p.b, p.a), p.a};
  }
}

Pixels Pixels::halved() const {
  // An odd side is rounded up: 5 pixels become 3, and the last of them counts old pixel 4 twice,
  // since its right neighbour is held to the edge. Rows do the same.
  Pixels half(halvedLength(width_), halvedLength(height_), box_, Unset{});
  for (int y = 0; y < half.height_; ++y) {
    const Pixel* upper = &at(0, 2 * y);
    const Pixel* lower = &at(0, std::min(2 * y + 1, height_ - 1));
    for (int x = 0; x < half.width_; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, width_ - 1);
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        const int sum = upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
        // The 2 rounds to the nearest, and the sum of four bytes is at most 1020, so the result
        // fits a byte.
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

namespace {

/// Where a pixel of the new size takes its colour from along one side: the two nearest of the old ones, and the
/// weight of the second out of 256.
struct Tap {
  int first;
  int second;
  int weight;
};

std::vector<Tap> tapsAlong(int from, int to) {
  std::vector<Tap> taps(static_cast<size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int index = 0; index < to; ++index) {
    // The middle of the new pixel, on the old ones, whose own middles are at half a pixel.
    const double at = std::clamp((index + 0.5) * step - 0.5, 0.0, from - 1.0);
    const int first = static_cast<int>(at);
    // At the far edge both taps are the same pixel. The weight may round up to 256, which takes
    // the second pixel alone.
    taps[static_cast<size_t>(index)] = {first, std::min(first + 1, from - 1),
                                        static_cast<int>(std::lround((at - first) * 256))};
  }
  return taps;
}

}  // namespace

Pixels Pixels::resized(int width, int height) const {
  Pixels resized(width, height, box_, Unset{});
  const std::vector<Tap> across = tapsAlong(width_, width);
  const std::vector<Tap> down = tapsAlong(height_, height);
  constexpr int channels = 4;
  // Rows of the old height and the new width, in 256ths, of which each new row needs two.
  std::vector<std::uint16_t> rows[2];
  int rowsHeld[2] = {-1, -1};
  // Gives an old row widened to the new width, working it out only if its slot holds another. The
  // two rows of a tap are neighbours, one even and one odd, so fetching the second never
  // overwrites the first. A value is at most 255 * 256 = 65280, which fits 16 bits.
  const auto widened = [&](int row) -> const std::vector<std::uint16_t>& {
    const int slot = row % 2;
    if (rowsHeld[slot] == row) return rows[slot];
    rows[slot].resize(static_cast<size_t>(width) * channels);
    const auto* old = reinterpret_cast<const std::uint8_t*>(&at(0, row));
    std::uint16_t* out = rows[slot].data();
    for (const auto& [first, second, weight] : across) {
      for (int channel = 0; channel < channels; ++channel) {
        *out++ = static_cast<std::uint16_t>(old[first * channels + channel] * (256 - weight) +
                                            old[second * channels + channel] * weight);
      }
    }
    rowsHeld[slot] = row;
    return rows[slot];
  };
  for (int y = 0; y < height; ++y) {
    const auto& [first, second, weight] = down[static_cast<size_t>(y)];
    const std::vector<std::uint16_t>& upper = widened(first);
    const std::vector<std::uint16_t>& lower = widened(second);
    auto* out = reinterpret_cast<std::uint8_t*>(&resized.at(0, y));
    for (size_t value = 0; value < upper.size(); ++value) {
      // Both passes scale by 256, so the shift by 16 undoes the two together, and 1 << 15 rounds
      // to the nearest.
      out[value] = static_cast<std::uint8_t>((upper[value] * (256 - weight) + lower[value] * weight + (1 << 15)) >> 16);
    }
  }
  return resized;
}

stage::Rect Pixels::borderedBox(stage::Rect box, int width, int height) {
  // The box grows by one pixel's share on each side, so the picture inside keeps its place and
  // scale. A box 100 wide at x 10 with 50 pixels gains 2 a side: x becomes 8 and the width 104.
  const float across = box.width / static_cast<float>(width);
  const float down = box.height / static_cast<float>(height);
  return {box.x - across, box.y - down, box.width + 2 * across, box.height + 2 * down};
}

Pixels Pixels::bordered() const {
  // This constructor clears its pixels, and the copy below leaves the outermost ones untouched.
  Pixels framed(width_ + 2, height_ + 2, borderedBox(box_, width_, height_));
  for (int y = 0; y < height_; ++y) std::copy_n(&at(0, y), width_, &framed.at(1, y + 1));
  return framed;
}

void Pixels::paint(const Stencil& stencil, int left, int top, stage::Colour colour) {
  const auto over = [colour](const Pixel& below, float cover) -> Pixel {
    const auto channel = [cover](std::uint8_t under, float above) {
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
      return static_cast<std::uint8_t>(stage::blend(under, above * 255, cover) + 0.5F);
    };
    // The alpha is blended towards 1 just as the colours are towards theirs, which keeps the
    // result premultiplied.
    return {channel(below.r, colour.r), channel(below.g, colour.g), channel(below.b, colour.b), channel(below.a, 1)};
  };
  // Most of a label is clear, or painted onto clear pixels, so each of the stencil's 256 covers is worked out once.
  std::array<float, 256> covers{};
  std::array<Pixel, 256> ontoClear{};
  for (size_t alpha = 0; alpha < covers.size(); ++alpha) {
    covers[alpha] = static_cast<float>(alpha) / 255 * colour.a;
    ontoClear[alpha] = over({}, covers[alpha]);
  }
  // Only the overlap is walked: with `left` at -3, painting starts at column 0 here and column 3
  // of the stencil.
  const int fromX = std::max(left, 0);
  const int toX = std::min(left + stencil.width(), width_);
  for (int y = std::max(top, 0); y < std::min(top + stencil.height(), height_); ++y) {
    const std::uint8_t* alphas = stencil.row(y - top);
    Pixel* row = &at(0, y);
    for (int x = fromX; x < toX; ++x) {
      const std::uint8_t alpha = alphas[static_cast<ptrdiff_t>(x - left) * 4];
      const float cover = covers[alpha];
      if (cover <= 0) continue;
      Pixel& p = row[x];
      p = p.r == 0 && p.g == 0 && p.b == 0 && p.a == 0 ? ontoClear[alpha] : over(p, cover);
    }
  }
}

void Pixels::straighten() {
  for (Pixel& p : all()) {
    // A clear pixel has no colour to recover, and dividing by its alpha would be a division by
    // zero.
    if (p.a == 0) continue;
    // Rounds down, so a trip there and back may lose a little: 200 at alpha 128 is stored as 100
    // and returns as 199. The limit keeps a channel larger than its alpha from wrapping round.
    const auto whole = [&p](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / p.a, 255)); };
    p = {whole(p.r), whole(p.g), whole(p.b), p.a};
  }
}

}  // namespace platform
