/*
 * Checks the decisions behind copying parts of a window through GLX, with plain strings and
 * rectangles, so no window or graphics context is opened. One test covers whether to copy at all,
 * one how a software renderer is told by its name, and one how boxes are turned over for GL, which
 * counts rows from the bottom.
 */
#include "platform/SubBufferCopy.h"

#include <gmock/gmock.h>

namespace {

// All three conditions must hold together, and most refused cases break just one of them. The
// extension list is split at spaces, so the name counts at the start, middle or end of it, but not
// as a part of a longer name.
TEST(SubBufferCopy, TakenOnlyOnX11WhereGLDrawsInSoftwareAndGlxNamesTheCopyWhole) {
  const struct {
    std::string_view driver;
    std::optional<std::string_view> extensions;
    bool software;
    bool copies;
  } cases[] = {
      {"x11", "GLX_ARB_create_context GLX_MESA_copy_sub_buffer GLX_OML_swap_method", true, true},
      {"x11", "GLX_MESA_copy_sub_buffer", true, true},
      {"x11", "GLX_EXT_visual_info GLX_MESA_copy_sub_buffer ", true, true},
      // On a graphics device the window is swapped in time with the screen, as before.
      {"x11", "GLX_MESA_copy_sub_buffer", false, false},
      // Elsewhere the window keeps its picture as before.
      {"wayland", "GLX_MESA_copy_sub_buffer", true, false},
      {"offscreen", "GLX_MESA_copy_sub_buffer", true, false},
      {"x11", std::nullopt, true, false},
      {"x11", "", true, false},
      {"x11", "GLX_ARB_create_context GLX_OML_swap_method", true, false},
      // A name that only begins or ends like it.
      {"x11", "GLX_MESA_copy_sub_buffer2 GLX_MESA_copy_sub", true, false},
      {"x11", "XGLX_MESA_copy_sub_buffer", true, false},
  };
  for (const auto& [driver, extensions, software, copies] : cases) {
    // A missing list and an empty one are both refused; "none" stands for the missing one only in
    // the failure message.
    EXPECT_EQ(platform::copiesSubBuffers(driver, extensions, software), copies)
        << driver << ": " << extensions.value_or("none") << (software ? "" : ", on a graphics device");
  }
}

TEST(SubBufferCopy, SoftwareRenderersAreKnownByName) {
  for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "swrast"}) {
    EXPECT_TRUE(platform::namesASoftwareRenderer(name)) << name;
  }
  // The Radeon's name mentions LLVM just as llvmpipe's does, so that word alone must not mark a
  // renderer as software.
  for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
                           "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM "
                           "3.49, 6.1.0)",
                           "NVIDIA GeForce GTX 1650/PCIe/SSE2", ""}) {
    EXPECT_FALSE(platform::namesASoftwareRenderer(name)) << name;
  }
}

TEST(SubBufferCopy, BoxesFromTheTopLeftAreCopiedAsRectanglesFromTheBottomLeft) {
  const std::vector<SDL_Rect> boxes{{0, 0, 1280, 768}, {10, 0, 100, 50}, {600, 718, 80, 50}, {460, 600, 360, 120}};
  // Only y changes, to the height less the box's y and its own height: the box at 600 that is 120
  // tall gets 768 - 600 - 120 = 48.
  const std::vector<SDL_Rect> rectangles = platform::fromTheBottomLeft(boxes, 768);
  const std::vector<std::array<int, 4>> expected{
      {0, 0, 1280, 768}, {10, 718, 100, 50}, {600, 0, 80, 50}, {460, 48, 360, 120}};
  // Stops the test on a differing count, since the loop indexes both lists by the expected size.
  ASSERT_EQ(rectangles.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const SDL_Rect& found = rectangles[i];
    EXPECT_EQ((std::array{found.x, found.y, found.w, found.h}), expected[i]) << "box " << i;
  }
}

}  // namespace
