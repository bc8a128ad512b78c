#pragma once

#include <filesystem>
#include <optional>

#include "platform/Sdl.h"
#include "stage/Events.h"

namespace platform {

class Window {
 public:
  /// A resizable window on the screen. Throws if there is no display.
  Window();
  /// A window of this many pixels that needs no display and is never seen.
  explicit Window(SDL_Point offscreenSize);

  SDL_Window& handle() const { return *window_; }
  /// In the units of pointer events, which on a dense screen are not pixels.
  SDL_Point size() const;
  bool minimised() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }
  int refreshRate() const;

  /// Throws MissingAsset if it cannot be read.
  void setIcon(const std::filesystem::path& png);
  void setCursor(stage::Cursor cursor);

 private:
  void startVideo();
  void open(SDL_Rect place, Uint32 flags);
  /// Frame and all, as far as the window manager tells of its frame.
  void keepInsideUsableArea();

  std::optional<Subsystem> video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Handle<SDL_Cursor, SDL_FreeCursor> hand_;
  stage::Cursor cursor_ = stage::Cursor::arrow;
};

}  // namespace platform
