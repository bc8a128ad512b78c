#pragma once

#include "kitchen/game/Progress.h"
#include "kitchen/worktop/Worktop.h"

/// The plate as the player decorated it in the last level, shown again on the final screen.
namespace redvelvet {

/// Notes what each cupcake on the level's "plate" wears. Like the game's other statics, it lasts until the last level
/// is finished again.
void keepThePlate(const kitchen::Worktop& worktop);
/// Sets the noted cupcakes, "p1" to "p4", on the final screen's dish in place of those that it draws.
void setThePlate(stage::Node& dish, const kitchen::Progress& progress);

}  // namespace redvelvet
