#include "platform/Gpu.h"

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Window.h"

namespace platform {
namespace {

/// Two triangles that lay the whole of a texture over a box.
stage::Batch quad(stage::Rect at, stage::TextureId texture) {
  const stage::Colour white{1, 1, 1, 1};
  const stage::Vertex topLeft{{at.x, at.y}, {0, 0}, white};
  const stage::Vertex topRight{{at.right(), at.y}, {1, 0}, white};
  const stage::Vertex bottomRight{{at.right(), at.bottom()}, {1, 1}, white};
  const stage::Vertex bottomLeft{{at.x, at.bottom()}, {0, 1}, white};
  return {texture, true, {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft}};
}

TEST(GpuTest, APictureWhoseSidesArePowersOfTwoIsFilteredOutToItsEdgesAsAnyOther) {
  // Such a picture lies in a texture a little larger than itself, whose texels beyond it must not show.
  const Window window({800, 480});
  Gpu gpu(window.handle());
  TextureCache textures;
  constexpr Pixel red{255, 0, 0, 255};
  constexpr Pixel green{0, 255, 0, 255};
  for (const SDL_Point size : {SDL_Point{1, 1}, SDL_Point{4, 2}, SDL_Point{3, 8}, SDL_Point{5, 7}}) {
    Pixels pixels(size.x, size.y, {0, 0, 1, 1});
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) pixels.at(x, y) = x == size.x - 1 || y == size.y - 1 ? green : red;
    }
    const stage::Texture& texture =
        textures.add("picture " + std::to_string(size.x) + " by " + std::to_string(size.y),
                     gpu.upload(std::move(pixels)), size, {0, 0, 1, 1}, true, TextureCache::Life::lasting);
    constexpr stage::Rect drawn{100, 100, 400, 300};
    const Pixels picture(*gpu.capture({quad(drawn, texture.id)}, textures), stage::view);
    const auto at = [&](float x, float y) {
      const Pixel pixel = picture.at(static_cast<int>(x), static_cast<int>(y));
      return std::array{pixel.r, pixel.g};
    };
    const std::array<std::uint8_t, 2> allGreen{0, 255};
    EXPECT_EQ(at(drawn.right() - 1, drawn.y + 1), allGreen) << size.x << " by " << size.y;
    EXPECT_EQ(at(drawn.x + 1, drawn.bottom() - 1), allGreen) << size.x << " by " << size.y;
    EXPECT_EQ(at(drawn.right() - 1, drawn.bottom() - 1), allGreen) << size.x << " by " << size.y;
    if (size.x > 1 && size.y > 1) {
      EXPECT_EQ(at(drawn.x + 1, drawn.y + 1)[0], 255) << size.x << " by " << size.y;
    }
  }
}

#ifdef __GLIBC__
/// What the allocator has handed out and not had back, which is where the driver keeps its textures.
size_t bytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

TEST(GpuTest, TexturesLetGoOfAreFreedWithNothingThatShowsDrawnAgain) {
  // The driver frees a destroyed texture only as it next draws, and a frame that waits for a new screen's pictures
  // draws nothing: the last screen's textures would be held beside the new one's pixels.
  const Window window({800, 480});
  Gpu gpu(window.handle());
  TextureCache textures;
  constexpr int side = 700;
  stage::DrawList list;
  for (int picture = 0; picture < 4; ++picture) {
    Pixels pixels(side, side, {0, 0, 1, 1});
    for (Pixel& pixel : pixels.all()) pixel = {0, 0, 200, 255};
    const stage::Texture& texture = textures.add("picture " + std::to_string(picture), gpu.upload(std::move(pixels)),
                                                 {side, side}, {0, 0, 1, 1}, true, TextureCache::Life::lasting);
    list.push_back(quad({200.0F * static_cast<float>(picture), 0, 200, 480}, texture.id));
  }
  gpu.draw(list, textures);
  gpu.present();
  SDL_Renderer& renderer = *SDL_GetRenderer(&window.handle());
  const auto topLeft = [&] {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(&renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return pixel;
  };
  const Uint32 shown = topLeft();
  const size_t before = bytesInUse();
  // Under a sanitizer, which hands out memory itself, the C library's figures stay at nothing.
  if (before == 0) GTEST_SKIP() << "the allocator's figures are not the C library's here";
  textures.clear();
  gpu.freeTexturesLetGoOf();
  constexpr size_t allFour = size_t{4} * side * side * 4;
  EXPECT_LE(bytesInUse() + allFour, before);
  EXPECT_EQ(topLeft(), shown);
}
#endif

}  // namespace
}  // namespace platform
