/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents at the end of the scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

/// A folder that lasts as long as one test.
class Scratch {
 public:
  Scratch() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillora-XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  // Two copies would share one folder, and the first to go would delete it under the other.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path write(const std::string& name, const std::string& text) const {
    // The unnamed stream closes at the end of this statement, so the text is in the file before a
    // caller reads it.
    std::ofstream(path_ / name) << text;
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};
