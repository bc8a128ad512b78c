// Runs the real app with no window on the simulated clock, by commands from standard input.

#include <iostream>

#include "platform/AppFolder.h"
#include "platform/Options.h"
#include "tools/drive/Commands.h"

namespace {

/// The app's folder beside this program's, as in a copy of the build whose files are to be tried.
std::filesystem::path appFolderBesideThis() {
  const std::filesystem::path beside = platform::AppFolder::ofThisProgram().root() / "../app";
  std::error_code error;
  return std::filesystem::is_directory(beside, error) ? beside.lexically_normal() : QUILLORA_APP_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string about = "Runs the app with no window. Standard input has one command a line:\n";
  const auto options = platform::Options::parse("drive", about + drive::describeCommands(), {argv + 1, argv + argc});
  if (options.exitStatus) return *options.exitStatus;

  int lineNumber = 0;
  try {
    harness::App app({.parameters = options.parameters, .appFolder = appFolderBesideThis()});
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
