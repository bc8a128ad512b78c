#pragma once

#include <filesystem>

#include "tools/harness/Rig.h"

namespace player {

/// A folder of pictures, numbered in the order in which they were taken. With no folder it takes none.
class Album {
 public:
  /// Makes the folder, and removes the numbered pictures of an earlier run from it.
  Album(harness::Rig& rig, std::filesystem::path folder);

  /// The caption "title" gives 0003-title.png.
  void shoot(const std::string& caption);

 private:
  harness::Rig& rig_;
  std::filesystem::path folder_;
  int taken_ = 0;
};

/// "033" for 33 in three digits.
std::string padded(int number, size_t digits);

}  // namespace player
