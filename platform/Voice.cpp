/*
 * Decodes an Ogg Vorbis recording piece by piece and adds it to the audio buffer. mixInto() asks
 * decode() for samples until the buffer is full or the recording and its repeats have run out.
 */
#include "platform/Voice.h"

#include "stage/Manifest.h"

namespace platform {

Voice::Voice(const std::filesystem::path& recording, int repeats) : repeats_(repeats) {
  const bool opened = ov_fopen(recording.c_str(), &file_) == 0;
  if (opened && ov_info(&file_, -1)->rate == sampleRate) return;
  // The destructor does not run when a constructor throws, so the file is closed here.
  if (opened) ov_clear(&file_);
  throw stage::MissingAsset("Cannot read the sound " + recording.string());
}

void Voice::mixInto(std::span<float> stereo, bool silenced) {
  if (spent_) return;
  // A stop takes one more buffer, which fades to 0; the next call returns at once.
  spent_ = !playing;
  const float to = silenced || spent_ ? 0 : gain.load();
  const float from = lastGain_.value_or(to);
  lastGain_ = to;

  const size_t frames = stereo.size() / 2;
  for (size_t frame = 0; frame < frames;) {
    float** channels = nullptr;
    const long count = decode(channels, frames - frame);
    if (count <= 0) {
      playing = false;
      spent_ = true;
      return;
    }
    const float* left = channels[0];
    const float* right = channels[ov_info(&file_, -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i, ++frame) {
      float level = stage::blend(from, to, static_cast<float>(frame) / static_cast<float>(frames));
      if (framesPlayed_ < onsetFrames) level *= static_cast<float>(framesPlayed_++) / onsetFrames;
      stereo[2 * frame] += left[i] * level;
      stereo[2 * frame + 1] += right[i] * level;
    }
  }
}

long Voice::decode(float**& channels, size_t frames) {
  const auto read = [&] { return ov_read_float(&file_, &channels, static_cast<int>(frames), nullptr); };
  const long count = read();
  // Zero is the end of the recording, while a negative count is an error and is never repeated.
  // With repeats_ at 2 it plays three times.
  if (count != 0 || repeats_ == 0) return count;
  --repeats_;
  return ov_pcm_seek(&file_, 0) == 0 ? read() : 0;
}

}  // namespace platform
