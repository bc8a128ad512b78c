#pragma once

#include <filesystem>
#include <map>

#include "platform/Warning.h"

namespace platform {

/// What a publisher sets in settings.xml. By default no link has an address and there are no adverts.
struct Settings {
  std::map<std::string, std::string> links;
  std::filesystem::path advertFolder;

  /// A file that is missing or broken gives a warning and the defaults. A link whose address is no web address
  /// gives a warning that names it, and opens nothing.
  static Settings read(const std::filesystem::path& file, const Warn& warn);

  std::string address(const std::string& link) const;
};

/// Far longer than the address of any store or portal page, and far shorter than the system lets the opener be given.
constexpr size_t longestWebAddress = 8192;

/// Whether the browser may be given it: an address in UTF-8 that starts with http:// or https://, with nothing in it
/// that is white space or a control character, and no longer than `longestWebAddress`. Anything else could be taken
/// by the opener for an option, a file or a script, or could not be handed to it at all.
bool isWebAddress(std::string_view address);

}  // namespace platform
