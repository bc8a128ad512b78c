#pragma once

#include "kitchen/actions/Feel.h"
#include "kitchen/actions/Step.h"

namespace kitchen {

/// A stop at which the player holds a thing down, such as a blender's button. The level plays its frames while the
/// button is held on it and rests where it is when the button is let up over it; the row's motion follows those
/// frames. It acts only up to its last frame, and the level goes on from the one after.
class Hold final : public Row<Hold> {
 public:
  Hold(Level& level, int frame, Choice target);

  /// The last frame that plays only while the thing is held.
  Hold& through(int lastFrame);
  /// A looping effect, heard while the thing is held.
  Hold& sounding(int effect);

  void arm() override;
  void disarm() override;
  void onPress(const stage::PointerEvent& event) override;
  void onRelease(const stage::PointerEvent& event) override;
  void onTick() override;
  HintPicture hintPicture() const override { return pictureOfTarget("hud/hold"); }
  void check() const override;

  bool held() const { return held_; }
  /// How far a held thing is pushed in.
  static constexpr float pushedIn = 0.92F;

 private:
  Offer::Gesture gesture() const override { return Offer::Gesture::hold; }
  /// A lit thing glows while it waits to be held, not while it is held down.
  bool glowsNow() const override { return lit_ && !held_; }
  void press(bool held);
  void beginFeel();

  int lastFrame_ = 0;
  std::optional<int> effect_;
  Feel feel_;
  bool feelBegun_ = false;
  bool held_ = false;
  Ref<Node> pushed_;
  /// Its scale when it is not held.
  Point upright_{1, 1};
};

}  // namespace kitchen
