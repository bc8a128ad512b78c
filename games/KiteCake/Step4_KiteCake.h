#pragma once

#include "kitchen/level/Level.h"
#include "stage/Picture.h"

namespace kite {

/// The cake iced green and purple in turns, and decorated as a kite.
class Step4_KiteCake final : public kitchen::Level {
 public:
  Step4_KiteCake();

 private:
  void standTheCake();
  void iceTheCake();
  void decorate();

  /// One spread along the kite's top, from `from` to `to` across it, which lays on that much more of the icing of
  /// one colour (the picture's layer "green" or "purple"), with the knife that was pressed there put away clean.
  kitchen::Move spreadAlong(const char* colour, float from, float to);

  /// The icing on the kite's top, laid out of sight until the knife spreads it.
  stage::Picture* icing_ = nullptr;
};

}  // namespace kite
