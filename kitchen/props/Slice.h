#pragma once

#include "kitchen/props/CakeShape.h"

namespace kitchen {

/// The wedge that is cut from a cake. It can be turned to show its layers.
class Slice final : public Thing {
 public:
  /// The angles of the two cuts round the cake.
  static constexpr float rightCut = 40;
  static constexpr float leftCut = 104;

  Slice() : Thing("slice", {}), drawing_(add<Node>()), trimmings_(add<Node>()) {}

  /// Gives it its body, as it lay in the cake.
  void cutFrom(CrossSection section);
  void addTrimming(std::unique_ptr<Node> look, CakePoint at);

  /// Degrees by which its broad end has swung from the player to the right.
  float turn() const { return turn_; }
  void setTurn(float turn);
  /// Its sharp end, in its own space.
  Point tip() const { return drawing_.position(); }

 private:
  Node& drawing_;
  Node& trimmings_;
  CrossSection section_;
  std::vector<CakePoint> trimmingPoints_;
  float turn_ = 0;
};

}  // namespace kitchen
