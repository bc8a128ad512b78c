#pragma once

#include <chrono>
#include <string>

#include "tools/bench/Screen.h"

namespace bench {

/// The share of a core, in percent, that the app takes over this much real time while nobody touches it: its clock
/// follows the real time and its frames come as the app's own loop makes them, once a display frame while something
/// moves smoothly, and otherwise at the clock's next timer or tick. The renderer's threads count too.
double coreShareAtRest(harness::App& app, Screen& screen, std::chrono::milliseconds length);

/// Plays a game up to its first level and leaves it waiting there for the player, with its pictures all made.
void waitInTheFirstLevel(harness::App& app, Screen& screen, const std::string& game);

}  // namespace bench
