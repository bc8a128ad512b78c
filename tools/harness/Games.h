#pragma once

#include <string>
#include <vector>

namespace harness {

/// The games whose modules are in the built app, by name, in order.
std::vector<std::string> builtGames();

}  // namespace harness
