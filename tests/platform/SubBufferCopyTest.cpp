#include "platform/SubBufferCopy.h"

#include <gmock/gmock.h>

namespace {

TEST(SubBufferCopy, TakenOnlyOnX11WhereGlxNamesTheCopyWhole) {
  const struct {
    std::string_view driver;
    std::optional<std::string_view> extensions;
    bool copies;
  } cases[] = {
      {"x11", "GLX_ARB_create_context GLX_MESA_copy_sub_buffer GLX_OML_swap_method", true},
      {"x11", "GLX_MESA_copy_sub_buffer", true},
      {"x11", "GLX_EXT_visual_info GLX_MESA_copy_sub_buffer ", true},
      // Elsewhere the window keeps its picture as before.
      {"wayland", "GLX_MESA_copy_sub_buffer", false},
      {"offscreen", "GLX_MESA_copy_sub_buffer", false},
      {"x11", std::nullopt, false},
      {"x11", "", false},
      {"x11", "GLX_ARB_create_context GLX_OML_swap_method", false},
      // A name that only begins or ends like it.
      {"x11", "GLX_MESA_copy_sub_buffer2 GLX_MESA_copy_sub", false},
      {"x11", "XGLX_MESA_copy_sub_buffer", false},
  };
  for (const auto& [driver, extensions, copies] : cases) {
    EXPECT_EQ(platform::copiesSubBuffers(driver, extensions), copies) << driver << ": " << extensions.value_or("none");
  }
}

TEST(SubBufferCopy, BoxesFromTheTopLeftAreCopiedAsRectanglesFromTheBottomLeft) {
  const std::vector<SDL_Rect> boxes{{0, 0, 1280, 768}, {10, 0, 100, 50}, {600, 718, 80, 50}, {460, 600, 360, 120}};
  const std::vector<SDL_Rect> rectangles = platform::fromTheBottomLeft(boxes, 768);
  const std::vector<std::array<int, 4>> expected{
      {0, 0, 1280, 768}, {10, 718, 100, 50}, {600, 0, 80, 50}, {460, 48, 360, 120}};
  ASSERT_EQ(rectangles.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const SDL_Rect& found = rectangles[i];
    EXPECT_EQ((std::array{found.x, found.y, found.w, found.h}), expected[i]) << "box " << i;
  }
}

}  // namespace
