/*
 * Sorts SDL events by type and passes them to the stage as pointer, key, activation and
 * orientation calls. Mouse and touch share the stage's one pointer: while `finger_` is set, mouse
 * events are dropped, and a finger is taken up only when the pointer is not already down.
 * Positions are first made fractions of the window and then points of the stage's view.
 */
#include "platform/Input.h"

#include <algorithm>

namespace platform {
namespace {

using stage::Key;
using stage::Orientation;

/// A drag may leave the window; it then slides along the edge, so that its release still lands on something.
stage::Point onStage(float across, float down) {
  // Just under 1, so that a point on the far edge still falls inside the view: x = 800 in a window
  // 800 wide gives 1, which becomes 0.9999.
  constexpr float almostAll = 0.9999F;
  return stage::view.at(std::clamp(across, 0.0F, almostAll), std::clamp(down, 0.0F, almostAll));
}

stage::Point onStage(int x, int y, SDL_Point window) {
  return onStage(static_cast<float>(x) / static_cast<float>(window.x),
                 static_cast<float>(y) / static_cast<float>(window.y));
}

}  // namespace

void Input::handle(const SDL_Event& event, SDL_Point windowSize) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (!finger_) stage_.movePointer(onStage(event.motion.x, event.motion.y, windowSize));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return mouseButton(event.button, onStage(event.button.x, event.button.y, windowSize));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // Touch positions come from SDL as fractions of the window already, so the window's size is
      // not needed here.
      return finger(event.tfinger);
    case SDL_KEYDOWN:
      return key(event.key);
    case SDL_APP_WILLENTERBACKGROUND:
      return setActive(false);
    case SDL_APP_DIDENTERFOREGROUND:
      return setActive(true);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !finger_) stage_.leave();
      break;
    case SDL_DISPLAYEVENT:
      if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION) turn(event.display.data1, windowSize);
      break;
    default:
      break;
  }
}

void Input::setActive(bool active) {
  // Going to the background and losing the focus may both be reported for one switch of apps; the
  // stage hears only of the first.
  if (std::exchange(active_, active) == active) return;
  active ? stage_.activate() : stage_.deactivate();
}

void Input::mouseButton(const SDL_MouseButtonEvent& event, stage::Point at) {
  if (event.button != SDL_BUTTON_LEFT || finger_) return;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    stage_.press(at);
  } else if (stage_.pointer().down()) {
    // A button that comes up without the stage's pointer being down, as when it was pressed
    // outside the window, releases nothing.
    stage_.release(at);
  }
}

void Input::finger(const SDL_TouchFingerEvent& event) {
  const std::pair which{event.touchId, event.fingerId};
  const stage::Point at = onStage(event.x, event.y);
  // A second finger fails this test while the first holds the pointer, and its later motion and
  // lifting are ignored because `finger_` names another.
  if (event.type == SDL_FINGERDOWN && !stage_.pointer().down()) {
    finger_ = which;
    stage_.press(at);
  } else if (event.type == SDL_FINGERMOTION && finger_ == which) {
    stage_.movePointer(at);
  } else if (event.type == SDL_FINGERUP && finger_ == which) {
    // Cleared before the stage is told, so that whatever the release sets off already finds the
    // pointer without an owner.
    finger_.reset();
    stage_.release(at, stage::PointerKind::finger);
  }
}

void Input::key(const SDL_KeyboardEvent& event) {
  static const std::map<SDL_Keycode, Key> keys{
      {SDLK_ESCAPE, Key::back},   {SDLK_AC_BACK, Key::back},      {SDLK_LEFT, Key::left}, {SDLK_RIGHT, Key::right},
      {SDLK_PAGEUP, Key::pageUp}, {SDLK_PAGEDOWN, Key::pageDown}, {SDLK_HOME, Key::home}, {SDLK_END, Key::end}};
  const auto found = keys.find(event.keysym.sym);
  // A held Back key would run through every screen.
  if (found == keys.end() || (event.repeat && found->second == Key::back)) return;
  stage_.pressKey(found->second);
}

void Input::turn(int displayOrientation, SDL_Point windowSize) {
  static const std::map<int, Orientation> orientations{{SDL_ORIENTATION_PORTRAIT, Orientation::standard},
                                                       {SDL_ORIENTATION_PORTRAIT_FLIPPED, Orientation::upsideDown},
                                                       {SDL_ORIENTATION_LANDSCAPE, Orientation::rotatedRight},
                                                       {SDL_ORIENTATION_LANDSCAPE_FLIPPED, Orientation::rotatedLeft}};
  const auto found = orientations.find(displayOrientation);
  if (found == orientations.end()) return;
  // The stage is given the last orientation it accepted, the new one and whether the window is
  // wide. A refused turn leaves `orientation_` alone, so the next one is still reported from the
  // accepted one.
  if (stage_.changeOrientation({orientation_, found->second, windowSize.x > windowSize.y})) {
    orientation_ = found->second;
  } else {
    // SDL cannot refuse a single turn, only name the orientations that are allowed.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  }
}

}  // namespace platform
