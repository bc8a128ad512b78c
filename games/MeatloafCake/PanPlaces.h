#pragma once

#include "kitchen/props/PanPlace.h"

namespace meatloaf {

/// A place on the counter for a pan just out of the oven, with no faint pan to begin with. A pan set there smokes
/// (its part "smoke") until it has cooled.
std::unique_ptr<kitchen::PanPlace> hotPanPlace(float panScale);

/// Whether a place shows its faint pan, where a pan may go. Only while one is carried to it, in this game: by its
/// strength, so that an oven's door, which shows its places' faint pans while it is open, leaves it so.
void showWhereItGoes(kitchen::PanPlace& place, bool shown);
void smokes(kitchen::Thing& place, bool smoking);

}  // namespace meatloaf
