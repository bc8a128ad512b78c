/*
 * Packs a surface's pixels with zlib and writes the PNG signature and chunks itself. The pixels
 * are packed in memory before the file is opened, so a wrong format or a failure to pack leaves an
 * existing file alone. Repacking loads and converts a PNG in full, then saves it over itself by
 * the same path.
 */
#include "tools/bake/PngFile.h"

#include <SDL_image.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {
namespace {

constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char eightBits = 8;
constexpr unsigned char rgba = 6;
constexpr unsigned char noFilter = 0;
constexpr int rgbaBytes = 4;

// PNG stores its numbers as four bytes, highest first: 800 becomes 00 00 03 20.
void appendNumber(std::string& bytes, uLong number) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((number >> shift) & 0xff);
}

void writeChunk(std::ofstream& file, const char* type, const std::string& data) {
  std::string chunk;
  appendNumber(chunk, data.size());
  chunk.append(type, 4);
  chunk += data;
  // The checksum covers the type and the data but not the length in front of them, hence the step
  // over four bytes.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(chunk.size() - 4));
  appendNumber(chunk, crc);
  file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

}  // namespace

void savePng(const SDL_Surface& picture, const std::filesystem::path& png) {
  if (picture.format->format != SDL_PIXELFORMAT_RGBA32) throw std::runtime_error("savePng takes RGBA pixels only");
  const auto rowBytes = static_cast<size_t>(picture.w) * rgbaBytes;
  std::vector<Bytef> rows;
  rows.reserve((rowBytes + 1) * picture.h);
  for (int y = 0; y < picture.h; ++y) {
    // Rows in a surface may end in padding, so each is found by the pitch but only its own pixels
    // are copied.
    const auto* row = static_cast<const Bytef*>(picture.pixels) + static_cast<ptrdiff_t>(y) * picture.pitch;
    rows.push_back(noFilter);
    rows.insert(rows.end(), row, row + rowBytes);
  }
  uLongf packedSize = compressBound(rows.size());
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(), rows.size(), Z_BEST_COMPRESSION) !=
      Z_OK) {
    throw std::runtime_error("Cannot pack the pixels of " + png.string());
  }
  // compressBound gives an upper limit; the unused tail must not go into the chunk.
  packed.resize(packedSize);

  std::string header;
  appendNumber(header, static_cast<uLong>(picture.w));
  appendNumber(header, static_cast<uLong>(picture.h));
  // The zeros stand for the compression method, the filter method and no interlacing, and bring
  // the header to its 13 bytes.
  header += {static_cast<char>(eightBits), static_cast<char>(rgba), 0, 0, 0};

  std::ofstream file(png, std::ios::binary);
  file.write(reinterpret_cast<const char*>(signature.data()), signature.size());
  writeChunk(file, "IHDR", header);
  writeChunk(file, "IDAT", packed);
  writeChunk(file, "IEND", "");
  if (!file) throw std::runtime_error("Cannot write " + png.string());
}

void repackPng(const std::filesystem::path& png) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
  // A failed load is passed on as null, so the test below catches both failures.
  const Surface converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
  if (!converted) throw std::runtime_error(SDL_GetError());
  savePng(*converted, png);
}

}  // namespace bake
