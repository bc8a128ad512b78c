/*
 * Checks a module against the digest stored beside it, and gives the first problem found as words
 * to follow the file's name.
 */
#include "platform/ModuleFile.h"

#include "platform/AppFolder.h"
#include "platform/Sha256.h"

namespace platform {

std::optional<std::string> moduleProblem(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // If the size cannot be had, the read below reports the failure.
  if (!error && size > largestModule) {
    return "is " + std::to_string(size) + " bytes long, far longer than any module";
  }
  const std::optional<std::string> module = readFile(path);
  if (!module) return "cannot be read";
  const std::optional<std::string> digest = readFile(path.string() + ".sha256");
  if (!digest) return "has no digest beside it, in " + path.filename().string() + ".sha256";
  // A digest of nothing but blanks trims to an empty string, since npos + 1 is 0, and so never
  // matches.
  if (digest->substr(0, digest->find_last_not_of(" \n\r") + 1) != sha256(*module)) {
    return "is not the module that was built: its digest differs from the one beside it";
  }
  return std::nullopt;
}

}  // namespace platform
