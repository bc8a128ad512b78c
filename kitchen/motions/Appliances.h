#pragma once

#include "kitchen/worktop/Motion.h"

/// Working a fridge, an oven or a microwave, which is the target. Things go in with `putIn` and out with `setDownAt`.
namespace kitchen {

Move openDoor();
Move closeDoor();
/// The fridge hums, and snowflakes drift round it.
Move chill();

// The target of these three is a key or a switch of a control panel.

Move keyIn();
Move switchOn();
/// Also clears the display.
Move switchOff();
/// The same, with the display left showing the setting, as some ovens do.
Move switchOffLeavingDisplay();

}  // namespace kitchen
