#pragma once

#include <filesystem>

#include "platform/Warning.h"
#include "stage/Manifest.h"
#include "stage/services/Files.h"

namespace platform {

/// The whole of a regular file; empty if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// The folder that holds the app, and where everything lies in it.
class AppFolder : public stage::Files {
 public:
  /// Told why a picture or a module cannot be used.
  explicit AppFolder(std::filesystem::path root, Warn warn = printProblem)
      : root_(std::move(root)), warn_(std::move(warn)) {}
  static AppFolder ofThisProgram();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path settings() const { return root_ / "settings.xml"; }
  std::filesystem::path picture(const std::string& file) const { return root_ / "assets/pictures" / file; }
  std::filesystem::path font(const std::string& file) const { return root_ / "assets/fonts" / file; }
  std::filesystem::path sound(const std::string& name) const { return root_ / "assets/sound" / (name + ".ogg"); }

  /// Throws MissingAsset if it is not there or is damaged.
  stage::Manifest readManifest() const;

  std::optional<std::string> readText(const std::string& path) override;
  std::shared_ptr<const stage::Image> readImage(const std::string& path) override;
  void* findInModule(const std::string& file, const std::string& symbol) override;

 private:
  std::filesystem::path root_;
  Warn warn_;
};

}  // namespace platform
