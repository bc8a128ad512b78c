#pragma once

#include <functional>

#include "kitchen/worktop/Motion.h"

namespace darkchocolate {

/// The spray can, the item, mists the pan, the target, in as many short bursts as `puffs` gives for that pan; `puff`
/// sounds each one.
kitchen::Move sprayPan(std::function<int(const kitchen::Thing& pan)> puffs, std::function<void()> puff);
/// The knife cuts the cake on the target, a rack, in two, and the halves stand side by side on it.
kitchen::Move cutInTwo();

}  // namespace darkchocolate
