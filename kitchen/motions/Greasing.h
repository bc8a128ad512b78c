#pragma once

#include "kitchen/worktop/Motion.h"

/// Readying a cake pan, the target, before the batter goes in.
namespace kitchen {

/// The item, a piece of butter, is rubbed round the inside of the pan until it is used up, and the pan shines.
Move grease();
/// The item, a spoon heaped with flour, is tipped and tapped over the pan, and a white dusting settles inside. The
/// spoon stays in the air over the pan, empty.
Move dust();
/// The item, a can of cooking spray, is held tilted over the pan and swept across it in `bursts` puffs of mist, and
/// the pan shines. The can stays in the air at the far rim.
Move sprayOil(int bursts = 4);

}  // namespace kitchen
