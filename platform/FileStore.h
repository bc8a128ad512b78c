#pragma once

#include <filesystem>
#include <map>

#include "platform/Warning.h"
#include "stage/services/Services.h"

namespace platform {

/// Keeps each store as an XML file. One that cannot be read is empty; one that cannot be written lasts for this run.
class FileStore final : public stage::Store {
 public:
  /// Where there is no folder, `whyNoFolder` says why, for the warning that a save gives.
  FileStore(std::filesystem::path folder, Warn warn, std::string whyNoFolder = "")
      : folder_(std::move(folder)), warn_(std::move(warn)), whyNoFolder_(std::move(whyNoFolder)) {}
  /// In the app's folder for this user's data, which is made if need be.
  static FileStore forThisUser(Warn warn);

  std::optional<std::string> read(const std::string& store, const std::string& key) override;
  void write(const std::string& store, const std::string& key, const std::string& value) override;

 private:
  using Values = std::map<std::string, std::string>;

  Values& values(const std::string& store);
  std::filesystem::path fileOf(const std::string& store) const { return folder_ / (store + ".xml"); }

  std::filesystem::path folder_;
  Warn warn_;
  std::string whyNoFolder_;
  std::map<std::string, Values> stores_;
};

}  // namespace platform
