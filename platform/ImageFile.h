#pragma once

#include <filesystem>

#include "platform/Sdl.h"
#include "platform/Warning.h"
#include "stage/services/Files.h"

namespace platform {

/// An image that is kept as small as it was in its file, and decoded when it is to be drawn.
class ImageFile final : public stage::Image {
 public:
  /// Null, and a warning that names the file and says why, if it cannot be read or is no whole image.
  static std::shared_ptr<const ImageFile> read(const std::filesystem::path& path, const Warn& warn = printProblem);

  int width() const override { return width_; }
  int height() const override { return height_; }
  Surface decode() const;
  /// No other image of this run has the same.
  int serial() const { return serial_; }

 private:
  std::string bytes_;
  int width_ = 0;
  int height_ = 0;
  int serial_ = 0;
};

}  // namespace platform
