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

}  // namespace
