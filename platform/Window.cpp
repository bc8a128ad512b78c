#include "platform/Window.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/QuietLibraries.h"
#include "platform/SubBufferCopy.h"
#include "platform/WindowPlace.h"
#include "stage/Manifest.h"

namespace platform {
namespace {

constexpr SDL_Point wantedSize{1280, 768};
/// Room for a title bar and borders, until the window manager tells what its frame takes, if it does.
constexpr Frame usualFrame{.top = 32, .left = 4, .bottom = 4, .right = 4};

SDL_Rect centred(SDL_Point size) {
  return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), size.x, size.y};
}

std::optional<SDL_Rect> usableArea(SDL_Window* window) {
  SDL_Rect usable{};
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {};
  return usable;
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
  // A frame draws only what changed, so the window is to keep its picture between frames. Where GLX can copy parts of
  // the back buffer to the window, only those parts are sent to the display; elsewhere EGL can be asked to keep the
  // picture, which is all sent on every frame. Read as the video starts.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, SubBufferCopy::offeredByTheDisplay() ? "0" : "1");
  startVideo();
  if (unseenByAccident()) throw std::runtime_error("There is no display to open a window on");
  const std::optional<SDL_Rect> usable = usableArea(nullptr);
  open(usable ? placeWindow(*usable, usualFrame, wantedSize) : centred(wantedSize),
       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  keepInsideUsableArea();
  SDL_SetWindowMinimumSize(window_.get(), 200, 120);
  SDL_StopTextInput();
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

Window::Window(SDL_Point offscreenSize) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // A tool has no event loop, so Ctrl+C must not be turned into an event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  startVideo();
  open(centred(offscreenSize), 0);
}

void Window::startVideo() {
  const QuietLibraries quiet;
  if (!video_.emplace(SDL_INIT_VIDEO).started()) throw sdlError("There is no display to open a window on");
}

void Window::open(SDL_Rect place, Uint32 flags) {
  const auto create = [&](Uint32 more) {
    return SDL_CreateWindow("Quillora", place.x, place.y, place.w, place.h, flags | more);
  };
  // The renderer would have to close and reopen a window that was not made for OpenGL.
  window_.reset(create(SDL_WINDOW_OPENGL));
  if (!window_) window_.reset(create(0));
  if (!window_) throw sdlError("Cannot open a window on the display");
}

void Window::keepInsideUsableArea() {
  // The window manager tells what its frame takes once it has put the frame round the window, an event or two later.
  constexpr int longestWait = 250;
  constexpr int step = 10;
  const std::optional<SDL_Rect> usable = usableArea(window_.get());
  for (int waited = 0; usable && waited < longestWait; waited += step) {
    SDL_PumpEvents();
    Frame frame;
    if (SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    if (frame.top != 0 || frame.left != 0 || frame.bottom != 0 || frame.right != 0) {
      const SDL_Rect place = placeWindow(*usable, frame, wantedSize);
      SDL_SetWindowSize(window_.get(), place.w, place.h);
      SDL_SetWindowPosition(window_.get(), place.x, place.y);
      return;
    }
    SDL_Delay(step);
  }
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
