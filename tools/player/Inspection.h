#pragma once

#include "kitchen/level/Level.h"

namespace player {

/// What is wrong with the stop on which a level rests, once its motions have ended; empty if nothing is.
std::string faultAt(const kitchen::Level& level);

}  // namespace player
