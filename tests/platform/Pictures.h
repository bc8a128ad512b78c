#pragma once

#include <libdeflate.h>

#include <optional>
#include <string>

#include "platform/Sdl.h"

/// The bytes of a PNG file of clear pixels, whole. With `claimed`, its header claims that size instead, as a damaged
/// or a hostile file's does: a file of some seventy bytes can claim 65535 by 65535.
inline std::string clearPng(int width, int height, std::optional<SDL_Point> claimed = {}) {
  const auto number = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
  };
  const auto chunk = [&](const std::string& type, const std::string& body) {
    const std::string checked = type + body;
    return number(static_cast<std::uint32_t>(body.size())) + checked +
           number(libdeflate_crc32(0, checked.data(), checked.size()));
  };
  const SDL_Point header = claimed.value_or(SDL_Point{width, height});
  const std::string rows(static_cast<size_t>(1 + 4 * width) * static_cast<size_t>(height), '\0');
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(9);
  std::string packed(libdeflate_zlib_compress_bound(compressor, rows.size()), '\0');
  packed.resize(libdeflate_zlib_compress(compressor, rows.data(), rows.size(), packed.data(), packed.size()));
  libdeflate_free_compressor(compressor);
  const std::string eightBitsOfEachColour{8, 6, 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         chunk("IHDR", number(static_cast<std::uint32_t>(header.x)) + number(static_cast<std::uint32_t>(header.y)) +
                           eightBitsOfEachColour) +
         chunk("IDAT", packed) + chunk("IEND", "");
}
