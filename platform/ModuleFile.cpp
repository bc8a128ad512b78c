#include "platform/ModuleFile.h"

#include "platform/AppFolder.h"
#include "platform/Sha256.h"

namespace platform {

bool isIntactModule(const std::filesystem::path& path) {
  const std::optional<std::string> module = readFile(path);
  const std::optional<std::string> digest = readFile(path.string() + ".sha256");
  return module && digest && digest->substr(0, digest->find_last_not_of(" \n\r") + 1) == sha256(*module);
}

}  // namespace platform
