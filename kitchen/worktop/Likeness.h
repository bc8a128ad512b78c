#pragma once

#include "kitchen/Basics.h"

namespace kitchen {

/// A still copy of how a node looks now, upright at the origin and without its shadow or glow.
/// Drag copies and hint cards are likenesses, so they always match what is on the worktop.
std::unique_ptr<Node> likenessOf(const Node& original);

}  // namespace kitchen
