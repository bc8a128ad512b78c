#include "platform/Options.h"

#include <filesystem>
#include <iostream>

namespace platform {
namespace {

/// The app reads a relative path from its own folder, but whoever types one means the working directory first.
std::string asTheUserMeansIt(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) ? std::filesystem::absolute(path).string() : path;
}

}  // namespace

Options Options::parse(const std::string& program, const std::string& about, const std::vector<std::string>& words) {
  const std::string usage = "usage: " + program + " [--data FILE]\n" + about +
                            "\n\n"
                            "  --data FILE  read the book's page list from FILE instead of pages.xml\n"
                            "  --help       show this text\n";
  Options options;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--help") {
      std::cout << usage;
      return {.exitStatus = 0};
    }
    const bool known = words[i] == "--data";
    if (!known || i + 1 == words.size()) {
      std::cerr << program << (known ? ": no value for " : ": unknown option ") << words[i] << '\n' << usage;
      return {.exitStatus = 2};
    }
    options.parameters["data"] = asTheUserMeansIt(words[++i]);
  }
  return options;
}

}  // namespace platform
