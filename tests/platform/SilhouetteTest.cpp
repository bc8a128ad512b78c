#include "platform/Silhouette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// A quad of two triangles, their shared edge from the top left to the bottom right.
stage::Batch quad(stage::Rect at, float alpha, stage::TextureId texture = 0) {
  const stage::Colour colour{1, 1, 1, alpha};
  const stage::Vertex topLeft{{at.x, at.y}, {0, 0}, colour};
  const stage::Vertex topRight{{at.right(), at.y}, {1, 0}, colour};
  const stage::Vertex bottomRight{{at.right(), at.bottom()}, {1, 1}, colour};
  const stage::Vertex bottomLeft{{at.x, at.bottom()}, {0, 1}, colour};
  return {texture, false, {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft}};
}

const auto noTextures = [](stage::TextureId /*id*/) -> const Cover* { return nullptr; };

TEST(SilhouetteTest, CoversEachPixelWhoseCentreIsInsideOnceAndOnlyOnce) {
  // Two units to a pixel. The quads' edges run through the centres of pixels: a shape takes those on its top and
  // left edges, and the two quads' shared edge is taken once.
  Pixels pixels(10, 10, {0, 0, 20, 20});
  drawSilhouette(pixels, {quad({3, 3, 8, 12}, 0.5F), quad({11, 3, 6, 12}, 0.5F)}, noTextures);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 1 && x < 8 && y >= 1 && y < 7;
      EXPECT_EQ(pixels.at(x, y).a, inside ? 128 : 0) << x << ", " << y;
    }
  }
}

TEST(SilhouetteTest, CoversThePixelsWhoseCentresLieInsideTrianglesOfAnyShape) {
  const std::vector<std::array<stage::Point, 3>> triangles{
      {{{0.3F, 0.2F}, {39.7F, 1.9F}, {0.6F, 3.1F}}},      // long and thin
      {{{20.1F, 0.4F}, {21.3F, 29.6F}, {19.2F, 29.9F}}},  // steep
      {{{3.3F, 27.7F}, {36.9F, 4.2F}, {37.4F, 5.8F}}},    // a thin diagonal
      {{{-9.6F, -7.3F}, {55.1F, 12.4F}, {4.9F, 41.3F}}},  // beyond the pixels
  };
  for (const auto& corners : triangles) {
    Pixels pixels(40, 30, {0, 0, 40, 30});
    const stage::Colour opaque{};
    drawSilhouette(pixels, {{0, false, {{corners[0], {}, opaque}, {corners[1], {}, opaque}, {corners[2], {}, opaque}}}},
                   noTextures);
    const auto side = [](stage::Point from, stage::Point to, stage::Point point) {
      return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        const stage::Point centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
        const std::array sides{side(corners[0], corners[1], centre), side(corners[1], corners[2], centre),
                               side(corners[2], corners[0], centre)};
        const bool inside = std::ranges::all_of(sides, [](float one) { return one > 0; }) ||
                            std::ranges::all_of(sides, [](float one) { return one < 0; });
        EXPECT_EQ(pixels.at(x, y).a, inside ? 255 : 0) << x << ", " << y << " of " << corners[0].x;
      }
    }
  }
}

TEST(SilhouetteTest, WhatIsDrawnOverLetsThroughWhatItDoesNotCover) {
  Pixels pixels(4, 1, {0, 0, 4, 1});
  pixels.at(0, 0) = {255, 255, 255, 255};
  drawSilhouette(pixels, {quad({0, 0, 3, 1}, 0.5F), quad({1, 0, 3, 1}, 0.5F)}, noTextures);
  EXPECT_EQ(pixels.at(0, 0).a, 255);
  EXPECT_EQ(pixels.at(1, 0).a, 191);
  EXPECT_EQ(pixels.at(3, 0).a, 128);
}

TEST(SilhouetteTest, ATextureCoversAsMuchAsItShowsWhereverItIsLaid) {
  // Clear on the left, opaque on the right, drawn mirrored and shrunk to a pixel for two of its own.
  Pixels picture(32, 8, {0, 0, 32, 8});
  for (int y = 0; y < 8; ++y) {
    for (int x = 16; x < 32; ++x) picture.at(x, y) = {255, 255, 255, 255};
  }
  const Cover cover(picture);
  stage::Batch mirrored = quad({0, 0, 16, 4}, 1, 7);
  for (stage::Vertex& vertex : mirrored.triangles) vertex.uv.x = 1 - vertex.uv.x;
  Pixels pixels(16, 4, {0, 0, 16, 4});
  drawSilhouette(pixels, {mirrored}, [&](stage::TextureId id) { return id == 7 ? &cover : nullptr; });
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(pixels.at(0, y).a, 255);
    EXPECT_EQ(pixels.at(6, y).a, 255);
    EXPECT_EQ(pixels.at(9, y).a, 0);
    EXPECT_EQ(pixels.at(15, y).a, 0);
    // Between them the cover is filtered, as the picture is.
    EXPECT_GT(pixels.at(7, y).a, pixels.at(8, y).a);
  }
}

}  // namespace
}  // namespace platform
