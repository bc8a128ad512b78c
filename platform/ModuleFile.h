#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Far larger than any game's module. A larger file is refused before it is read, which would take long.
constexpr std::uintmax_t largestModule = std::uintmax_t{64} << 20;

/// Why the file is not the module that the build made, whose SHA-256 digest the build wrote beside it, in
/// `<module>.sha256`; nothing if it is that module. The system's loader trusts what it opens, and crashes on a module
/// that was cut short or damaged inside.
std::optional<std::string> moduleProblem(const std::filesystem::path& path);

}  // namespace platform
