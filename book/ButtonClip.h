#pragma once

#include "stage/Clip.h"
#include "stage/Picture.h"

namespace book {

/// A button of the book or the shell. Frame n shows layer n of its picture; each even frame is the pressed look of
/// the one before it.
class ButtonClip final : public stage::Clip {
 public:
  ButtonClip(std::string name, std::string_view picture, stage::Point at);

  /// A pressed button may shrink as well. The area that takes the pointer stays as it is.
  void showPressed(float scale = 0.9F);
  void showReleased();

 private:
  void onArrival() override;
  bool ownShapeHolds(stage::Point local) const override { return area_.contains(local); }

  stage::Picture& look_;
  stage::Rect area_;
};

}  // namespace book
