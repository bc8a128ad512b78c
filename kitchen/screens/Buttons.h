#pragma once

#include "kitchen/screens/ScreenRules.h"

namespace kitchen {

/// What a button shows: a round one has no caption.
struct Face {
  std::string icon;
  Colour colour;
  std::string caption = {};
  float size = 1;
};

/// A button of two frames: 1 at rest, 2 while it is pressed or pointed at, as its look says.
class ButtonClip final : public stage::Clip {
 public:
  ButtonClip(std::string name, const Face& face, ButtonLook look);

 private:
  /// Its shape does not change with its frame, so that it cannot slip from under the pointer.
  Rect ownBox() const override { return area_; }

  Rect area_;
};

/// A button with looks of its own for up, over and down.
std::unique_ptr<Node> plainButton(std::string name, const Face& face);
std::unique_ptr<Node> linkButton(const std::string& name);

}  // namespace kitchen
