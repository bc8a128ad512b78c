#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A picture may be no longer than this a side. Decoded, it takes up to 1 GiB; the renderer halves it to its largest
/// texture. Any more is a damaged or hostile file, which the decoder would try to take many gigabytes for.
constexpr int longestPictureSide = 1 << 14;
/// As many bytes as the largest picture takes decoded, which no real file of one comes near. A file of more is refused
/// before it is read: it would be held whole while it is decoded, and a decoder is handed no more than 2 GiB.
constexpr std::uintmax_t largestPictureFile = std::uintmax_t{4} * longestPictureSide * longestPictureSide;

/// Why the file is no picture that can be decoded and drawn, as read from its headers alone: of a kind that is not
/// read (only PNG, JPEG, GIF, BMP and WebP are), cut short before its size, or of a size beyond the renderer's or
/// beyond what its bytes can hold, in any of its frames. Nothing for a picture that is worth decoding; the decoder then
/// has the last word.
std::optional<std::string> pictureProblem(std::string_view file);

}  // namespace platform
