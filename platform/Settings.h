#pragma once

#include <filesystem>
#include <map>

#include "platform/Warning.h"

namespace platform {

/// What a publisher sets in settings.xml. By default no link has an address and there are no adverts.
struct Settings {
  std::map<std::string, std::string> links;
  std::filesystem::path advertFolder;

  /// A file that is missing or broken gives a warning and the defaults.
  static Settings read(const std::filesystem::path& file, const Warn& warn);

  std::string address(const std::string& link) const;
};

}  // namespace platform
