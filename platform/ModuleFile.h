#pragma once

#include <filesystem>

namespace platform {

/// Whether the file holds every segment that its header lists. The system's loader does not check this: it crashes
/// on a module that was cut short.
bool isWholeModule(const std::filesystem::path& path);

}  // namespace platform
