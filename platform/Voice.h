#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <span>

namespace platform {

/// One playing of a recording. It is decoded as it plays, so it starts at once and takes little memory, and a
/// repeat follows on the very next sample.
class Voice {
 public:
  static constexpr int sampleRate = 44100;
  /// A loop's first sample carries on from its last, so it may lie far from silence: the first playing swells in over
  /// these 2 ms, which keeps a click off its start.
  static constexpr long onsetFrames = 88;

  /// Throws MissingAsset unless the file is Ogg Vorbis at the sample rate.
  Voice(const std::filesystem::path& recording, int repeats);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice() { ov_clear(&file_); }

  // These two are shared with the audio thread.
  std::atomic<float> gain = 0;
  std::atomic<bool> playing = true;

  /// The length of one playing.
  double seconds() { return ov_time_total(&file_, -1); }
  /// Adds its next samples to a stereo buffer. A change of gain, or a stop, is spread over the buffer: a step clicks.
  void mixInto(std::span<float> stereo, bool silenced);
  /// It has ended or faded out, and has nothing more to add.
  bool spent() const { return spent_; }

 private:
  long decode(float**& channels, size_t frames);

  OggVorbis_File file_{};
  int repeats_;
  std::optional<float> lastGain_;
  long framesPlayed_ = 0;
  bool spent_ = false;
};

}  // namespace platform
