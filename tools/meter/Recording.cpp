/*
 * Decodes a whole Ogg Vorbis file into memory, one row of floats for each channel, throwing if it
 * cannot be opened or a read fails.
 */
#include "tools/meter/Recording.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <memory>
#include <stdexcept>

namespace meter {

Recording readOgg(const std::filesystem::path& file) {
  OggVorbis_File vorbis{};
  if (ov_fopen(file.c_str(), &vorbis) != 0) throw std::runtime_error("Cannot read " + file.string());
  // Made only once the open has succeeded, so the decoder is cleared on every later way out, the
  // throw in the loop included.
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&vorbis, &ov_clear);

  const vorbis_info* info = ov_info(&vorbis, -1);
  Recording recording{static_cast<int>(info->rate), std::vector<std::vector<float>>(info->channels)};
  const ogg_int64_t length = ov_pcm_total(&vorbis, -1);
  // The total is negative when the stream cannot be sought; nothing is reserved then, and the rows
  // grow as they fill.
  for (auto& channel : recording.channels) channel.reserve(length > 0 ? static_cast<size_t>(length) : 0);
  for (;;) {
    float** samples = nullptr;
    // The count is per channel and may fall short of 4096. The buffers belong to the decoder and
    // last until the next read, hence the copy below.
    const long count = ov_read_float(&vorbis, &samples, 4096, nullptr);
    if (count == 0) break;
    if (count < 0) throw std::runtime_error("Cannot decode " + file.string());
    for (size_t channel = 0; channel < recording.channels.size(); ++channel)
      recording.channels[channel].insert(recording.channels[channel].end(), samples[channel], samples[channel] + count);
  }
  return recording;
}

}  // namespace meter
