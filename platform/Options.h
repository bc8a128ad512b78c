#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The command line.
struct Options {
  /// `--data FILE` is "data".
  std::map<std::string, std::string> parameters;
  /// Set if the program is to end at once, its usage having been written: 0 for `--help`, 2 for a mistake.
  std::optional<int> exitStatus;

  /// `about` is what the usage says between the synopsis and the options.
  static Options parse(const std::string& program, const std::string& about, const std::vector<std::string>& words);
};

}  // namespace platform
