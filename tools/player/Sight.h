#pragma once

#include <optional>
#include <string_view>

#include "stage/Node.h"

/// What a player can tell by looking at the stage.
namespace player {

/// A point at which the pointer reaches a node of this name; empty if none is in view, uncovered and enabled.
std::optional<stage::Point> reach(stage::Node& root, std::string_view name);

/// The first node of a kind, or null.
template <class T>
T* findFirst(stage::Node& root) {
  if (auto* found = dynamic_cast<T*>(&root)) return found;
  for (const auto& child : root.children()) {
    if (T* found = findFirst<T>(*child)) return found;
  }
  return nullptr;
}

}  // namespace player
