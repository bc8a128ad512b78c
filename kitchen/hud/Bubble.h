#pragma once

#include "kitchen/Basics.h"

namespace kitchen {

/// A word or a count in a speech bubble as wide as it needs. The origin is the tip of its tail.
class Bubble final : public Node {
 public:
  Bubble(std::string name, float letterSize);

  void show(std::string text, Point at);
  void hide() { visible = false; }
  /// Empty while it is hidden.
  std::string text() const { return visible ? text_ : ""; }

 private:
  float letterSize_;
  std::string text_;
};

}  // namespace kitchen
