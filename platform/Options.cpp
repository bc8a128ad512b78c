#include "platform/Options.h"

#include <filesystem>
#include <iostream>

#include "platform/Printable.h"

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
  const auto mistake = [&](const std::string& problem) {
    std::cerr << program << ": " << problem << '\n' << usage;
    return Options{.exitStatus = 2};
  };
  Options options;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--help") {
      std::cout << usage;
      return {.exitStatus = 0};
    }
    if (words[i] != "--data") return mistake("unknown option " + printable(words[i]));
    if (i + 1 == words.size()) return mistake("no value for --data");
    // An empty name would be taken for none, and the default list read in its place.
    if (words[i + 1].empty()) return mistake("--data \"\" names no file");
    options.parameters["data"] = asTheUserMeansIt(words[++i]);
  }
  return options;
}

}  // namespace platform
