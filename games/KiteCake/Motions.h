#pragma once

#include "kitchen/worktop/Motion.h"

namespace kite {

/// The knife is drawn flat across the top of a cake just turned out, to and fro, and goes back to its place.
kitchen::Move smoothTheTop();

}  // namespace kite
