#pragma once

#include "stage/Node.h"

namespace stage {

/// A plain button: it shows its up, over or down look by itself, and is the target of every event on it.
class Button final : public Node {
 public:
  Button(std::string name, std::unique_ptr<Node> up, std::unique_ptr<Node> over, std::unique_ptr<Node> down);

 private:
  /// The up look is always its shape, so that a smaller down look does not slip from under the pointer.
  bool ownShapeHolds(Point local) const override;
  void show(const Node& look);

  Node& up_;
  Node& over_;
  Node& down_;
};

}  // namespace stage
