#pragma once

#include <filesystem>
#include <vector>

namespace meter {

/// A recording decoded to floats, one row of samples for each channel, as the app's mixer reads it.
struct Recording {
  int rate = 0;
  std::vector<std::vector<float>> channels;

  size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
  double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
};

/// Throws std::runtime_error unless the file is Ogg Vorbis.
Recording readOgg(const std::filesystem::path& file);

}  // namespace meter
