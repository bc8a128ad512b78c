#include "platform/Window.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/QuietLibraries.h"
#include "stage/Manifest.h"

namespace platform {
namespace {

SDL_Point openingSize() {
  constexpr SDL_Point wanted{1280, 768};
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || (screen.w >= wanted.x && screen.h >= wanted.y)) return wanted;
  // Leaves room for the window's frame.
  const double scale = 0.94 * std::min(1.0 * screen.w / wanted.x, 1.0 * screen.h / wanted.y);
  return {static_cast<int>(wanted.x * scale), static_cast<int>(wanted.y * scale)};
}

/// With no display SDL falls back on a driver that shows nothing. That is only wanted when it was asked for.
bool unseenByAccident() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

}  // namespace

Window::Window() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Quillora");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Through EGL the window can be asked to keep its picture between frames, so that a frame draws only what changed.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  startVideo();
  if (unseenByAccident()) throw std::runtime_error("There is no display to open a window on");
  open(openingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window_.get(), 200, 120);
  SDL_StopTextInput();
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

Window::Window(SDL_Point offscreenSize) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // A tool has no event loop, so Ctrl+C must not be turned into an event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  startVideo();
  open(offscreenSize, 0);
}

void Window::startVideo() {
  const QuietLibraries quiet;
  if (!video_.emplace(SDL_INIT_VIDEO).started()) throw sdlError("There is no display to open a window on");
}

void Window::open(SDL_Point size, Uint32 flags) {
  const auto create = [&](Uint32 more) {
    return SDL_CreateWindow("Quillora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags | more);
  };
  // The renderer would have to close and reopen a window that was not made for OpenGL.
  window_.reset(create(SDL_WINDOW_OPENGL));
  if (!window_) window_.reset(create(0));
  if (!window_) throw sdlError("Cannot open a window on the display");
}

SDL_Point Window::size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::setIcon(const std::filesystem::path& png) {
  const Surface icon(IMG_Load(png.c_str()));
  if (!icon) throw stage::MissingAsset("Cannot read the picture " + png.string());
  SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::setCursor(stage::Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  SDL_ShowCursor(cursor == stage::Cursor::hidden ? SDL_DISABLE : SDL_ENABLE);
  SDL_SetCursor(cursor == stage::Cursor::hand && hand_ ? hand_.get() : SDL_GetDefaultCursor());
}

}  // namespace platform
