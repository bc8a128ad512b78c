#pragma once

#include <functional>

#include "kitchen/Basics.h"

namespace kitchen {

/// Sends a carried copy that is not wanted back to its shelf: it leaves the pointer, which shows again, and flies
/// there in 0.4 s, easing out. `landed` is called when it is there.
void flyHome(Node& copy, Point home, std::function<void()> landed);

}  // namespace kitchen
