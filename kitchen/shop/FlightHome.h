#pragma once

#include <functional>

#include "kitchen/Basics.h"

namespace kitchen {

/// When the pointer shows again after a carry that ends in a flight home.
enum class PointerShows { atTheStart, onLanding };

/// Sends a carried copy that is not wanted back to its shelf: it leaves the pointer and flies there in 0.4 s, easing
/// out. `landed` is called when it is there.
void flyHome(Node& copy, Point home, std::function<void()> landed, PointerShows shows = PointerShows::atTheStart);

}  // namespace kitchen
