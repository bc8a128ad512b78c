// Runs the real app with no window on the simulated clock, by commands from standard input.

#include <iostream>

#include "platform/Options.h"
#include "tools/drive/Commands.h"

int main(int argc, char** argv) {
  const std::string about = "Runs the app with no window. Standard input has one command a line:\n";
  const auto options = platform::Options::parse("drive", about + drive::describeCommands(), {argv + 1, argv + argc});
  if (options.exitStatus) return *options.exitStatus;

  int lineNumber = 0;
  try {
    harness::App app({.parameters = options.parameters});
    for (std::string line; std::getline(std::cin, line);) {
      ++lineNumber;
      drive::execute(app, line, std::cout);
      for (const std::string& warning : std::exchange(app.device.warnings, {})) platform::printProblem(warning);
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "drive: line " << lineNumber << ": " << error.what() << '\n';
    return dynamic_cast<const std::invalid_argument*>(&error) ? 2 : 1;
  }
}
