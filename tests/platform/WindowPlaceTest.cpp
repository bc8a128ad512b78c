#include "platform/WindowPlace.h"

#include <gmock/gmock.h>

namespace {

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(WindowPlace, TheWindowAndItsFrameStayInsideTheDesktopsUsableArea) {
  constexpr SDL_Point wanted{1280, 768};
  constexpr platform::Frame titleBar{.top = 20, .left = 1, .bottom = 5, .right = 1};
  const struct {
    SDL_Rect usable{};
    platform::Frame frame;
    SDL_Rect place{};
  } cases[] = {
      // A screen of just the stage's size: the title bar takes 20 of its height, and the window its shape.
      {{0, 0, 1280, 768}, titleBar, {21, 20, 1238, 743}},
      {{0, 0, 1920, 1080}, titleBar, {320, 163, 1280, 768}},
      // A panel along the top.
      {{0, 32, 1366, 736}, titleBar, {90, 52, 1185, 711}},
      {{1920, 0, 800, 600}, {}, {1920, 60, 800, 480}},
  };
  for (const auto& [usable, frame, place] : cases) {
    const SDL_Rect found = platform::placeWindow(usable, frame, wanted);
    EXPECT_TRUE(found == place) << found.x << ',' << found.y << ' ' << found.w << 'x' << found.h;
  }
}

}  // namespace
