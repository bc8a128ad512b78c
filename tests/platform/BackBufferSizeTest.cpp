#include "platform/BackBufferSize.h"

#include <gmock/gmock.h>

namespace {

using platform::BackBufferSize;
using Present = BackBufferSize::Present;

constexpr SDL_Point small{1000, 600};
constexpr SDL_Point large{1400, 820};

/// A frame presented: the size it was drawn at, the window's size as the display has it, and what it is presented by.
struct Frame {
  SDL_Point output;
  std::optional<SDL_Point> window;
  Present present;
};

void expectPresents(BackBufferSize& backBuffer, const std::vector<Frame>& frames) {
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& frame = frames[i];
    EXPECT_EQ(backBuffer.choose(frame.output, [&] { return frame.window; }), frame.present) << "frame " << i;
  }
}

TEST(BackBufferSize, CopiesOnlyOnceTheFramesAfterTheLastTwoSwapsFoundTheWindowAtTheirSize) {
  const struct {
    const char* what;
    std::vector<Frame> frames;
  } cases[] = {
      // Nothing is known of the back buffer that the window starts with.
      {"a window that keeps its size",
       {{large, large, Present::swap},
        {large, large, Present::swap},
        {large, large, Present::copy},
        {large, large, Present::copy}}},
      {"a new size",
       {{small, small, Present::swap},
        {small, small, Present::swap},
        {small, small, Present::copy},
        {large, large, Present::swap},
        {large, large, Present::swap},
        {large, large, Present::copy},
        {small, small, Present::swap},
        {small, small, Present::swap},
        {small, small, Present::copy}}},
      // The display has it larger than the frame: a resize is under way.
      {"a resize under way as a frame after a swap is drawn",
       {{small, small, Present::swap},
        {small, large, Present::swap},
        {large, large, Present::swap},
        {large, large, Present::copy}}},
      {"the window's size unknown",
       {{large, large, Present::swap},
        {large, large, Present::swap},
        {large, std::nullopt, Present::swap},
        {large, large, Present::swap},
        {large, large, Present::copy}}},
      // A window resized at the display and not yet in SDL goes on being copied at the back buffer's size.
      {"a resize that SDL has not told yet",
       {{small, small, Present::swap},
        {small, small, Present::swap},
        {small, small, Present::copy},
        {small, large, Present::copy}}},
  };
  for (const auto& [what, frames] : cases) {
    SCOPED_TRACE(what);
    BackBufferSize backBuffer;
    expectPresents(backBuffer, frames);
  }
}

TEST(BackBufferSize, AWindowThatLostItsPictureAtItsSizeIsSwappedOnceAndThenCopied) {
  BackBufferSize backBuffer;
  expectPresents(backBuffer,
                 {{large, large, Present::swap}, {large, large, Present::swap}, {large, large, Present::copy}});
  backBuffer.swapNext();
  expectPresents(backBuffer, {{large, large, Present::swap}, {large, large, Present::copy}});
}

}  // namespace
