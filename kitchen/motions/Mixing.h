#pragma once

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Food.h"

/// Making one food of all that is in a Vessel.
namespace kitchen {

/// The item, a HandMixer, comes to stand in the target.
Move dipMixer();
/// The pressed mixer beats what it stands in until that is `result`, at this level, and then goes home.
Move mixTo(Food result, float level);
/// The same, but the mixer stays in it to the end, switched on.
Move mixRunningTo(Food result, float level);
/// As `mixTo`, but the mixer stays just where it stands, as it must while its switch is held down, and does not go
/// home.
Move blendTo(Food result, float level);
/// The same by hand, with the spoon that `dipSpoon()` has stood in the target.
Move stirTo(Food result, float level);
/// The target foams up, and some foam stays.
Move fizz();

}  // namespace kitchen
