/*
 * Saves numbered pictures through the rig, clearing those of an earlier run when the album is
 * made.
 */
#include "tools/player/Album.h"

#include <algorithm>

namespace player {
namespace {

constexpr size_t numberDigits = 4;

// The first character that is no digit must be the fifth, and a dash: 0003-title.png matches,
// 003-title.png and notes.png do not, and are kept.
bool isShot(const std::filesystem::path& file) {
  const std::string name = file.filename();
  return file.extension() == ".png" && name.find_first_not_of("0123456789") == numberDigits &&
         name[numberDigits] == '-';
}

}  // namespace

Album::Album(harness::Rig& rig, std::filesystem::path folder) : rig_(rig), folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::filesystem::create_directories(folder_);
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    if (isShot(entry.path())) std::filesystem::remove(entry.path());
  }
}

void Album::shoot(const std::string& caption) {
  if (!folder_.empty()) rig_.shot(folder_ / (padded(++taken_, numberDigits) + '-' + caption + ".png"));
}

std::string padded(int number, size_t digits) {
  const std::string text = std::to_string(number);
  // The smaller of the two is taken off, as the unsigned difference would wrap for a number longer
  // than `digits`; such a number comes out whole.
  return std::string(digits - std::min(digits, text.size()), '0') + text;
}

}  // namespace player
