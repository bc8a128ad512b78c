#include <gmock/gmock.h>

#include "platform/Pixels.h"

namespace {

using platform::Pixel;
using platform::Pixels;
using testing::ElementsAre;

std::vector<int> reds(const Pixels& pixels) {
  std::vector<int> values;
  for (const Pixel& pixel : pixels.all()) values.push_back(pixel.r);
  return values;
}

Pixels row(const std::vector<std::uint8_t>& reds) {
  Pixels pixels(static_cast<int>(reds.size()), 1, {});
  for (size_t x = 0; x < reds.size(); ++x) pixels.at(static_cast<int>(x), 0) = {reds[x], 0, 0, 255};
  return pixels;
}

TEST(PixelsTest, ResizedIsFilteredAsATextureDrawnAtThatSize) {
  // Each new pixel's middle falls a quarter or three quarters of the way between two old ones, or beyond the last.
  EXPECT_THAT(reds(row({0, 255}).resized(4, 1)), ElementsAre(0, 64, 191, 255));
  // Halved, each new pixel is the mean of the two beneath it.
  EXPECT_THAT(reds(row({0, 100, 200, 250}).resized(2, 1)), ElementsAre(50, 225));
  // Down the columns as across the rows.
  Pixels column(1, 2, {});
  column.at(0, 0) = {0, 0, 0, 255};
  column.at(0, 1) = {255, 0, 0, 255};
  EXPECT_THAT(reds(column.resized(3, 4)), ElementsAre(0, 0, 0, 64, 64, 64, 191, 191, 191, 255, 255, 255));
  // At the same size nothing changes, down to the alpha.
  Pixels square(3, 3, {});
  for (int i = 0; i < 9; ++i) square.at(i % 3, i / 3) = {static_cast<std::uint8_t>(20 * i), 7, 9, 200};
  const Pixels same = square.resized(3, 3);
  for (int i = 0; i < 9; ++i) {
    const Pixel pixel = same.at(i % 3, i / 3);
    EXPECT_EQ((std::array<int, 4>{pixel.r, pixel.g, pixel.b, pixel.a}), (std::array<int, 4>{20 * i, 7, 9, 200})) << i;
  }
}

TEST(PixelsTest, PaintingThroughLettersTakesTheirAlphaAlone) {
  // As the font library sets them: white, with the letters' coverage in the alpha.
  const std::vector<std::uint8_t> alphas{0, 1, 128, 254, 255};
  platform::Surface letters(
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(alphas.size()), 1, 32, SDL_PIXELFORMAT_ARGB8888));
  for (size_t x = 0; x < alphas.size(); ++x) {
    static_cast<Uint32*>(letters->pixels)[x] = SDL_MapRGBA(letters->format, 255, 255, 255, alphas[x]);
  }
  const platform::Stencil stencil(std::move(letters));
  // Painted white onto clear pixels, and onto a red pixel beneath, shifted by one.
  Pixels painted(static_cast<int>(alphas.size()) + 1, 2, {});
  painted.at(3, 1) = {255, 0, 0, 255};
  painted.paint(stencil, 0, 0, {1, 1, 1, 1});
  painted.paint(stencil, 1, 1, {1, 1, 1, 0.5F});
  for (size_t x = 0; x < alphas.size(); ++x) {
    const Pixel made = painted.at(static_cast<int>(x), 0);
    EXPECT_EQ((std::array<int, 4>{made.r, made.g, made.b, made.a}),
              (std::array<int, 4>{alphas[x], alphas[x], alphas[x], alphas[x]}))
        << int{alphas[x]};
  }
  // Half of 128 over red: red loses a quarter of itself to white.
  const Pixel over = painted.at(3, 1);
  EXPECT_EQ((std::array<int, 4>{over.r, over.g, over.b, over.a}), (std::array<int, 4>{255, 64, 64, 255}));
  EXPECT_EQ(painted.at(0, 1).a, 0);
  // A picture without alpha stencils as wholly opaque.
  platform::Surface opaque(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(opaque.get(), nullptr, SDL_MapRGB(opaque->format, 10, 20, 30));
  Pixels solid(2, 1, {});
  solid.paint(platform::Stencil(std::move(opaque)), 0, 0, {0, 0, 0, 1});
  EXPECT_EQ(solid.at(1, 0).a, 255);
}

}  // namespace
