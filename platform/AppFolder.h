#pragma once

#include <filesystem>
#include <map>

#include "platform/Warning.h"
#include "stage/Manifest.h"
#include "stage/services/Files.h"

namespace platform {

class ImageFile;

/// The whole of a regular file, of any size; empty if it cannot be read.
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

  /// Refuses a file far larger than any page list.
  stage::TextFile readText(const std::string& path) override;
  /// Refuses a picture that a relative path names and that lies outside the app's folder, links followed. Of a file
  /// that was read already and is still held, the same image.
  std::shared_ptr<const stage::Image> readImage(const std::string& path) override;
  void* findInModule(const std::string& file, const std::string& symbol) override;

 private:
  std::filesystem::path root_;
  Warn warn_;
  /// By the file that each was read from, while something holds it.
  std::map<std::filesystem::path, std::weak_ptr<const ImageFile>> pictures_;
};

}  // namespace platform
