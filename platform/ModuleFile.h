#pragma once

#include <filesystem>

namespace platform {

/// Whether the file is the module that the build made: its SHA-256 digest is the one that the build wrote beside it,
/// in `<module>.sha256`. The system's loader trusts what it opens, and crashes on a module that was cut short or
/// damaged inside.
bool isIntactModule(const std::filesystem::path& path);

}  // namespace platform
