#pragma once

#include "platform/Sdl.h"
#include "stage/Stage.h"

namespace platform {

/// Turns SDL's mouse, finger, key, focus and orientation events into the stage's.
class Input {
 public:
  explicit Input(stage::Stage& stage) : stage_(stage) {}

  void handle(const SDL_Event& event, SDL_Point windowSize);
  /// Activates or deactivates the stage, unless it is so already.
  void setActive(bool active);

 private:
  void mouseButton(const SDL_MouseButtonEvent& event, stage::Point at);
  void finger(const SDL_TouchFingerEvent& event);
  void key(const SDL_KeyboardEvent& event);
  void turn(int displayOrientation, SDL_Point windowSize);

  stage::Stage& stage_;
  bool active_ = false;
  /// The first finger down owns the pointer until it lifts.
  std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger_;
  stage::Orientation orientation_ = stage::Orientation::rotatedRight;
};

}  // namespace platform
