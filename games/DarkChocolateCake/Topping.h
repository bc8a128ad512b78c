#pragma once

#include "kitchen/worktop/Motion.h"

namespace darkchocolate {

/// Puts the item on the target as `putIn` does, then moves it on by `offset` there, turned by `turn` degrees, so that
/// several things stand apart on one cake.
kitchen::Move putOnAt(kitchen::Point offset, float turn = 0);

}  // namespace darkchocolate
