#pragma once

#include "kitchen/actions/Choice.h"

namespace kitchen {

class Level;

/// Places that each take one thing only, the one of the same number: place n is open while thing n is in the hand,
/// so that pan 1 goes back to its own place on the counter, or onto rack 1; with nothing in the hand, place n is open
/// until thing n stands there. Give both in the same order.
Choice pairedPlaces(const Level& level, std::vector<Target> places, std::vector<std::string> things);

}  // namespace kitchen
