#pragma once

#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// Carries frosting of any colour on the point "blade".
class Spatula final : public Thing {
 public:
  explicit Spatula(Colour handle = palette::coral);

  Colour frosting() const { return frosting_; }
  float load() const { return load_; }
  /// From 0 (clean) to 1 (heaped).
  void setLoad(float load, Colour frosting);

 private:
  stage::Picture& dollop_;
  Colour frosting_;
  float load_ = 0;
};

}  // namespace kitchen
