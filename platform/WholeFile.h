#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The page list, the settings and a store are a few kilobytes. One far larger than that is no such file, and is
/// refused by its size before a byte of it is read.
constexpr std::uintmax_t largestListFile = std::uintmax_t{1} << 20;

/// A regular file read whole, or why it was not.
struct WholeFile {
  std::optional<std::string> bytes;
  /// Empty where there are bytes, and else in words that follow the file's name: it cannot be read, and why, or it
  /// is larger than it may be, and how large.
  std::string problem;
  /// It was refused for its size.
  bool tooLarge = false;
};

/// Opens no device and waits for no pipe. A file of more than `mostBytes` is refused before it is read.
WholeFile readWholeFile(const std::filesystem::path& path, std::uintmax_t mostBytes = UINTMAX_MAX);

}  // namespace platform
