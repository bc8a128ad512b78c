#pragma once

#include <functional>

#include "tools/bench/BareLoop.h"
#include "tools/harness/App.h"
#include "tools/harness/Camera.h"

namespace bench {

/// The app drawn offscreen, at full HD unless told otherwise, a frame at a time as its loop draws it: the work of the
/// frame, then the picture, which the renderer leaves alone when it has not changed.
class Screen {
 public:
  explicit Screen(harness::App& app, SDL_Point size = {screenWidth, screenHeight})
      : app_(app), camera_(app.files, size) {}

  /// The milliseconds of the work and the drawing together.
  double frame(const std::function<void()>& work);
  /// Frames that only let the clock tick.
  void wait(int ticks);
  /// Frames that only let the clock tick, until the picture is the app's whole screen and no picture is still being
  /// made on other threads.
  void settle();
  bool lastFrameDrawn() const { return drawn_; }
  /// Whether pictures are still being made on other threads, for which the app's loop does not sleep long.
  bool busy() const { return camera_.renderer.busy(); }
  double textureMb() const { return static_cast<double>(camera_.renderer.textureBytes()) / (1 << 20); }

 private:
  harness::App& app_;
  harness::Camera camera_;
  bool drawn_ = false;
};

}  // namespace bench
