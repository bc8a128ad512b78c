#pragma once

#include <string>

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
/// While it plays, the panel of that name shows what its oven's own display shows, as a count runs on the oven.
Move panelFollowsOven(std::string panel);

}  // namespace kitchen
