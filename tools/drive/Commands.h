#pragma once

#include <ostream>

#include "tools/harness/App.h"

namespace drive {

/// One line for each command.
std::string describeCommands();

/// Runs one line of input; an empty one does nothing. Throws std::invalid_argument if it is no command.
void execute(harness::App& app, const std::string& line, std::ostream& out);

}  // namespace drive
