#pragma once

#include "kitchen/actions/Feel.h"
#include "kitchen/actions/Step.h"

namespace kitchen {

/// A stop at which the player rubs a thing, such as a bowl to be whisked, with the button down. A move counts only
/// when it goes both across and up or down. From the first counted move the row's motion plays, and its effect is
/// heard, until the button is let up over the thing; once it has played its ticks the level goes on.
class Rub final : public Row<Rub> {
 public:
  Rub(Level& level, int frame, Choice target);

  /// How long the motion plays, in ticks of rubbing.
  Rub& lasting(int ticks);
  /// A looping effect, heard while the player rubs.
  Rub& sounding(int effect);

  void arm() override;
  void disarm() override;
  void onMove(const stage::PointerEvent& event) override;
  void onRelease(const stage::PointerEvent& event) override;
  void onTick() override;
  HintPicture hintPicture() const override { return pictureOfTarget("hud/rub"); }
  void check() const override;

  bool rubbing() const { return rubbing_; }

 private:
  Offer::Gesture gesture() const override { return Offer::Gesture::rub; }

  int ticks_ = 0;
  std::optional<int> effect_;
  Feel feel_;
  std::optional<Point> lastCounted_;
  bool rubbing_ = false;
  int rubbed_ = 0;
};

}  // namespace kitchen
