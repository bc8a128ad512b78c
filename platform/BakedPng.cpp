#include "platform/BakedPng.h"

#include <libdeflate.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace platform {
namespace {

constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
constexpr size_t headerLength = 13;
constexpr unsigned char eightBits = 8;
constexpr unsigned char rgba = 6;
constexpr unsigned char noFilter = 0;
/// Each byte of deflated data stands for no more than this many.
constexpr size_t mostPacked = 1032;
/// Beyond any texture, and small enough that no size below overflows.
constexpr std::uint32_t longestSide = 1 << 14;

std::uint32_t numberAt(std::string_view bytes, size_t at) {
  std::uint32_t number = 0;
  for (size_t i = 0; i < 4; ++i) number = (number << 8) | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

/// What a file says of its pixels: their size, and their data, deflated.
class Contents {
 public:
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  void add(std::string_view chunk) {
    ++chunks_;
    if (chunks_ == 1) {
      only_ = chunk;
      return;
    }
    if (chunks_ == 2) joined_ = only_;
    joined_ += chunk;
  }
  /// Where there is one chunk of it, as it lies in the file.
  std::string_view data() const { return chunks_ > 1 ? std::string_view(joined_) : only_; }

 private:
  int chunks_ = 0;
  std::string_view only_;
  std::string joined_;
};

bool readHeader(std::string_view header, Contents& contents) {
  contents.width = numberAt(header, 0);
  contents.height = numberAt(header, 4);
  const std::array<unsigned char, 5> baked{eightBits, rgba, 0, 0, 0};
  return contents.width > 0 && contents.height > 0 && contents.width <= longestSide && contents.height <= longestSide &&
         std::memcmp(header.data() + 8, baked.data(), baked.size()) == 0;
}

/// Nothing where a chunk is cut short or damaged, or the header is not of a baked picture.
std::optional<Contents> contentsOf(std::string_view file) {
  if (!file.starts_with(signature)) return std::nullopt;
  Contents contents;
  for (size_t at = signature.size(); true;) {
    if (file.size() - at < 12) return std::nullopt;
    const std::uint32_t length = numberAt(file, at);
    if (length > file.size() - at - 12) return std::nullopt;
    const std::string_view type = file.substr(at + 4, 4);
    const std::string_view body = file.substr(at + 8, length);
    if (libdeflate_crc32(0, file.data() + at + 4, length + 4) != numberAt(file, at + 8 + length)) return std::nullopt;
    const bool first = at == signature.size();
    if (first && (type != "IHDR" || length != headerLength || !readHeader(body, contents))) return std::nullopt;
    if (type == "IDAT") contents.add(body);
    if (type == "IEND") return contents;
    at += size_t{12} + length;
  }
}

}  // namespace

std::optional<Pixels> decodeBakedPng(std::string_view file, stage::Rect box) {
  const std::optional<Contents> contents = contentsOf(file);
  if (!contents || contents->data().empty()) return std::nullopt;
  const std::uint32_t width = contents->width;
  const std::uint32_t height = contents->height;
  const std::string_view data = contents->data();

  // Each row is its filter's byte and then its pixels, so the rows are inflated into a little more than the pixels
  // take and then moved up over those bytes.
  const size_t rowBytes = size_t{width} * sizeof(Pixel);
  const size_t inflated = (rowBytes + 1) * height;
  // Deflating packs at most some thousand bytes into one, so a header that claims more is damaged.
  if (inflated / mostPacked > data.size()) return std::nullopt;
  auto pixels = std::make_unique_for_overwrite<Pixel[]>(size_t{width} * height + (height + 3) / 4);
  auto* bytes = reinterpret_cast<unsigned char*>(pixels.get());
  size_t written = 0;
  const Handle<libdeflate_decompressor, libdeflate_free_decompressor> decompressor(libdeflate_alloc_decompressor());
  if (!decompressor ||
      libdeflate_zlib_decompress(decompressor.get(), data.data(), data.size(), bytes, inflated, &written) !=
          LIBDEFLATE_SUCCESS ||
      written != inflated) {
    return std::nullopt;
  }
  for (size_t row = 0; row < height; ++row) {
    const unsigned char* from = bytes + row * (rowBytes + 1);
    if (*from != noFilter) return std::nullopt;
    std::memmove(bytes + row * rowBytes, from + 1, rowBytes);
  }
  return Pixels(std::move(pixels), static_cast<int>(width), static_cast<int>(height), box);
}

}  // namespace platform
