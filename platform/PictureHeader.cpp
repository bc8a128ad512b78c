#include "platform/PictureHeader.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

struct Size {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

/// Where a header is cut short.
constexpr Size cutShort{-1, -1};

std::int64_t bigEndian(std::string_view bytes, size_t at, size_t count) {
  if (at + count > bytes.size()) return -1;
  std::int64_t number = 0;
  for (size_t i = 0; i < count; ++i) number = (number << 8) | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

std::int64_t littleEndian(std::string_view bytes, size_t at, size_t count) {
  if (at + count > bytes.size()) return -1;
  std::int64_t number = 0;
  for (size_t i = count; i > 0; --i) number = (number << 8) | static_cast<unsigned char>(bytes[at + i - 1]);
  return number;
}

/// Nothing where the file is shorter.
std::string_view piece(std::string_view file, size_t at, size_t count) {
  return at > file.size() ? std::string_view() : file.substr(at, count);
}

/// Deflating packs at most some thousand bytes into one.
constexpr std::int64_t mostPacked = 1032;

Size pngSize(std::string_view file) { return {bigEndian(file, 16, 4), bigEndian(file, 20, 4)}; }

/// A PNG file whose pixel data, deflated as tightly as can be, would not fit in the bytes that it has is damaged.
std::optional<std::string> pngProblem(std::string_view file) {
  constexpr size_t signatureLength = 8;
  const Size size = pngSize(file);
  const std::int64_t bitDepth = bigEndian(file, 24, 1);
  if (piece(file, 12, 4) != "IHDR") return "has no header";
  if (size.height <= 0 || size.width <= 0 || bitDepth < 0) return std::nullopt;
  if (size.width > longestPictureSide || size.height > longestPictureSide) return std::nullopt;
  // The decoder tells of a damaged chunk in lines of its own that name no file, so it is given none.
  std::int64_t deflated = 0;
  for (size_t at = signatureLength; true;) {
    const std::int64_t length = bigEndian(file, at, 4);
    if (length < 0 || static_cast<std::uint64_t>(length) + 12 > file.size() - at) return "is cut short";
    const std::string_view type = piece(file, at + 4, 4);
    const auto checked = static_cast<size_t>(length) + 4;
    if (libdeflate_crc32(0, file.data() + at + 4, checked) != bigEndian(file, at + 4 + checked, 4)) {
      return "is damaged in its " + std::string(type) + " chunk";
    }
    if (type == "IDAT") deflated += length;
    if (type == "IEND") break;
    at += 12 + static_cast<size_t>(length);
  }
  // A row is at least its filter's byte and, to each pixel, as many bits as one of its colours takes.
  const std::int64_t leastInflated = size.height * (1 + (size.width * bitDepth + 7) / 8);
  if (leastInflated / mostPacked > deflated) {
    return "claims " + std::to_string(size.width) + " by " + std::to_string(size.height) +
           " pixels, more than its data can hold";
  }
  return std::nullopt;
}

/// From the first frame's header, which follows the markers before it.
Size jpegSize(std::string_view file) {
  for (size_t at = 2; at + 4 <= file.size();) {
    if (static_cast<unsigned char>(file[at]) != 0xFF) return cutShort;
    const auto marker = static_cast<unsigned char>(file[at + 1]);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
    if (standsAlone) {
      at += 2;
      continue;
    }
    const bool startsAFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsAFrame) return {bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2)};
    if (marker == 0xDA) return cutShort;
    at += 2 + static_cast<size_t>(bigEndian(file, at + 2, 2));
  }
  return cutShort;
}

Size bmpSize(std::string_view file) {
  constexpr std::int64_t oldHeader = 12;
  if (littleEndian(file, 14, 4) == oldHeader) return {littleEndian(file, 18, 2), littleEndian(file, 20, 2)};
  const std::int64_t height = littleEndian(file, 22, 4);
  if (height < 0) return cutShort;
  // Rows that run downwards are given as a negative height.
  return {littleEndian(file, 18, 4), std::abs(std::int64_t{static_cast<std::int32_t>(height)})};
}

Size webpSize(std::string_view file) {
  const std::string_view chunk = piece(file, 12, 4);
  if (chunk == "VP8 ") return {littleEndian(file, 26, 2) & 0x3FFF, littleEndian(file, 28, 2) & 0x3FFF};
  if (chunk == "VP8X") return {littleEndian(file, 24, 3) + 1, littleEndian(file, 27, 3) + 1};
  if (chunk == "VP8L") {
    const std::int64_t bits = littleEndian(file, 21, 4);
    if (bits < 0) return cutShort;
    return {(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
  }
  return cutShort;
}

/// Each code of a GIF frame's data stands for at most 4096 pixels, and takes at least two bits.
constexpr std::int64_t mostPixelsPerGifByte = 4096 * 8 / 2;

std::string claims(Size size) {
  return "claims " + std::to_string(size.width) + " by " + std::to_string(size.height) + " pixels";
}

bool beyondTheRenderer(Size size) { return size.width > longestPictureSide || size.height > longestPictureSide; }

/// The bytes of a colour table that the flags at `at` announce.
size_t gifColourTable(std::string_view file, size_t at) {
  const std::int64_t flags = littleEndian(file, at, 1);
  return flags >= 0 && (flags & 0x80) != 0 ? size_t{3} << ((flags & 7) + 1) : 0;
}

/// Where the sub-blocks of data that start at `at` end, and how many bytes of data they hold.
std::pair<size_t, std::int64_t> gifSubBlocks(std::string_view file, size_t at) {
  std::int64_t data = 0;
  for (std::int64_t length = littleEndian(file, at, 1); length > 0; length = littleEndian(file, at, 1)) {
    data += length;
    at += 1 + static_cast<size_t>(length);
  }
  return {at + 1, data};
}

/// A GIF file's screen is only where its frames are shown: the decoder takes each frame at the size that the frame
/// itself claims, which a damaged or hostile file makes larger than its screen. So each is held to the same
/// limits as the screen, and to what its data can hold. Where the file is cut short or has something else, the decoder
/// judges.
std::optional<std::string> gifProblem(std::string_view file) {
  constexpr size_t screenLength = 13;
  constexpr size_t frameLength = 10;
  constexpr char extension = 0x21;
  constexpr char frame = 0x2C;
  int frames = 0;
  for (size_t at = screenLength + gifColourTable(file, 10); at < file.size();) {
    if (file[at] == extension) {
      at = gifSubBlocks(file, at + 2).first;
      continue;
    }
    if (file[at] != frame) return std::nullopt;
    ++frames;
    const Size size{littleEndian(file, at + 5, 2), littleEndian(file, at + 7, 2)};
    const std::string inIt = " in its frame " + std::to_string(frames);
    if (size.width == 0 || size.height == 0) return "claims no pixels" + inIt;
    if (beyondTheRenderer(size)) {
      return claims(size) + inIt + ", more than " + std::to_string(longestPictureSide) + " a side";
    }
    // After the frame's own colour table comes the size of its codes, and then its data.
    const auto [end, data] = gifSubBlocks(file, at + frameLength + gifColourTable(file, at + 9) + 1);
    if (size.width * size.height / mostPixelsPerGifByte > data) {
      return claims(size) + inIt + ", more than its data can hold";
    }
    at = end;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> pictureProblem(std::string_view file) {
  Size size;
  if (file.starts_with("\x89PNG\r\n\x1a\n")) {
    if (auto problem = pngProblem(file)) return problem;
    size = pngSize(file);
  } else if (file.starts_with("\xFF\xD8")) {
    size = jpegSize(file);
  } else if (file.starts_with("GIF87a") || file.starts_with("GIF89a")) {
    size = {littleEndian(file, 6, 2), littleEndian(file, 8, 2)};
    if (size.width > 0 && size.height > 0 && !beyondTheRenderer(size)) {
      if (auto problem = gifProblem(file)) return problem;
    }
  } else if (file.starts_with("BM")) {
    size = bmpSize(file);
  } else if (file.starts_with("RIFF") && piece(file, 8, 4) == "WEBP") {
    size = webpSize(file);
  } else {
    return "is no PNG, JPEG, GIF, BMP or WebP picture";
  }
  if (size.width < 0 || size.height < 0) return "is cut short in its header";
  if (size.width == 0 || size.height == 0) return "claims no pixels";
  if (beyondTheRenderer(size)) return claims(size) + ", more than " + std::to_string(longestPictureSide) + " a side";
  return std::nullopt;
}

}  // namespace platform
