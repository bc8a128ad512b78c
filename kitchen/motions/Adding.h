#pragma once

#include "kitchen/motions/Handling.h"

/// Getting what is solid, or comes by the spoonful, into the target, a Vessel.
namespace kitchen {

/// The pressed packet's halves, its layers "front" and "flap", peel away and leave the "sheet" spread out.
Move unwrap();
/// The item falls in and lies there until it is mixed in.
Move plopIn();
/// An egg is knocked on the rim and opened over the vessel.
Move crack();

/// The item, a spoon, comes to stand in the target: a vessel, or a sack whose picture marks the "heap" in its open top.
Move dipSpoon();
/// The spoon comes up out of the target, heaped with its food. `pour()` tips it out again.
Move scoop();

}  // namespace kitchen
