#pragma once

#include <memory>
#include <optional>
#include <string>

namespace stage {

/// An image file that has been read. Its pixels are the platform's business.
class Image {
 public:
  virtual ~Image() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
};

/// A text file as it was read: its text, or why there is none, in words that follow the file's name.
struct TextFile {
  std::optional<std::string> text;
  std::string problem;
};

/// Files that ship with the app. A relative path starts at the app's folder.
class Files {
 public:
  virtual ~Files() = default;

  /// No text if the file cannot be read, or is far larger than any that the app reads.
  virtual TextFile readText(const std::string& path) = 0;
  /// Null if the file cannot be read or is no whole image.
  virtual std::shared_ptr<const Image> readImage(const std::string& path) = 0;
  /// Loads the module file, at most once and for good, and finds a C symbol in it. Null if either fails.
  virtual void* findInModule(const std::string& file, const std::string& symbol) = 0;
};

}  // namespace stage
