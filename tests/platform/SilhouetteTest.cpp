#include "platform/Silhouette.h"

#include <gtest/gtest.h>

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
