/*
 * Builds small PNG files byte by byte and checks that decodeBakedPng gives the same pixels as
 * SDL_image for the baked form and nothing for other forms or damaged files. pngOf writes a file
 * from pixels, with Kind naming the departures from the baked form. The tests then decode the
 * file, or first change or cut its bytes at places found from the chunk layout. Both readers'
 * results are compared as plain numbers through valuesOf.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <array>
#include <string>
#include <vector>

#include "platform/BakedPng.h"

namespace {

using platform::Pixel;
using platform::Pixels;

struct Kind {
  unsigned char colourType = 6;
  unsigned char interlace = 0;
  /// Each row's filter byte.
  unsigned char filter = 0;
  /// The pixels' data is split into this many chunks.
  int chunks = 1;
  /// Fewer rows than the header says, where it is not less than nought.
  int rowsWritten = -1;
};

// PNG numbers are four bytes with the highest first: 13 becomes 0, 0, 0, 13.
void appendNumber(std::string& bytes, uLong number) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((number >> shift) & 0xff);
}

void appendChunk(std::string& file, const char* type, const std::string& data) {
  std::string chunk(type, 4);
  chunk += data;
  // The length counts the data alone, while the checksum covers the type as well.
  appendNumber(file, data.size());
  file += chunk;
  appendNumber(file, crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())));
}

/// A PNG file of pixels with straight alpha, written out as the baking does unless `kind` says otherwise.
std::string pngOf(int width, int height, const std::vector<Pixel>& pixels, Kind kind = {}) {
  const int channels = kind.colourType == 6 ? 4 : 3;
  std::string rows;
  for (int y = 0; y < (kind.rowsWritten < 0 ? height : kind.rowsWritten); ++y) {
    // This only labels the row. The bytes after it are written unfiltered, so a file with another
    // filter can still be read but gives other pixels.
    rows += static_cast<char>(kind.filter);
    for (int x = 0; x < width; ++x) {
      const Pixel& pixel = pixels[y * width + x];
      rows.append({static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b)});
      if (channels == 4) rows += static_cast<char>(pixel.a);
    }
  }
  // The bound is the room needed at worst; compress puts the true size in its place, and the
  // string is then cut to it.
  uLongf packedSize = compressBound(rows.size());
  std::string packed(packedSize, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
           rows.size());
  packed.resize(packedSize);

  std::string file("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  appendNumber(header, width);
  appendNumber(header, height);
  header += {8, static_cast<char>(kind.colourType), 0, 0, static_cast<char>(kind.interlace)};
  appendChunk(file, "IHDR", header);
  // The length is given because the text holds a zero byte, at which a plain C string would end: 7
  // + 1 + 5 = 13.
  appendChunk(file, "tEXt", std::string("Comment\0baked", 13));
  // Adding one keeps the share above nought and the chunks no more than asked for: 40 bytes in 3
  // chunks go as 14, 14 and 12.
  const size_t share = packed.size() / kind.chunks + 1;
  for (size_t at = 0; at < packed.size(); at += share) appendChunk(file, "IDAT", packed.substr(at, share));
  appendChunk(file, "IEND", "");
  return file;
}

const std::vector<Pixel> sixPixels{{255, 0, 0, 255}, {0, 255, 0, 128},   {0, 0, 255, 1},
                                   {10, 20, 30, 0},  {200, 100, 50, 77}, {255, 255, 255, 255}};

std::vector<std::array<int, 4>> valuesOf(const Pixels& pixels) {
  std::vector<std::array<int, 4>> values;
  for (const Pixel& pixel : pixels.all()) values.push_back({pixel.r, pixel.g, pixel.b, pixel.a});
  return values;
}

Pixels readByTheGeneralReader(const std::string& file) {
  // SDL reads straight from the string's memory, so the file must live until the load is done.
  // SDL_TRUE has the loader close the stream.
  platform::Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
  if (!surface) throw std::runtime_error("the general reader cannot read it");
  return {std::move(surface), {}};
}

TEST(BakedPngTest, ABakedFileGivesThePixelsThatTheGeneralReaderGives) {
  for (const int chunks : {1, 3}) {
    const std::string file = pngOf(3, 2, sixPixels, {.chunks = chunks});
    const std::optional<Pixels> baked = platform::decodeBakedPng(file, {1, 2, 3, 4});
    ASSERT_TRUE(baked) << chunks << " chunks";
    EXPECT_EQ(baked->width(), 3);
    EXPECT_EQ(baked->height(), 2);
    EXPECT_FLOAT_EQ(baked->box().width, 3);
    // Premultiplied, as every picture on its way to a texture is.
    EXPECT_EQ(valuesOf(*baked), valuesOf(readByTheGeneralReader(file))) << chunks << " chunks";
    // The second pixel is full green at alpha 128, so its green becomes 255 x 128 / 255 = 128.
    EXPECT_EQ(valuesOf(*baked)[1], (std::array<int, 4>{0, 128, 0, 128}));
  }
}

TEST(BakedPngTest, AFileOfAnyOtherKindOrDamagedIsLeftToTheGeneralReader) {
  const std::string baked = pngOf(3, 2, sixPixels);
  std::string flippedPixel = baked;
  // Four bytes of type and two of zlib header are passed over, so the change falls in the packed
  // data and the chunk's checksum no longer fits.
  flippedPixel[flippedPixel.find("IDAT") + 6] ^= 0x10;
  std::string wrongLength = baked;
  // The byte before the type is the lowest of the length. The other string serves for the search
  // because its changed byte lies after the type, which leaves the position the same.
  wrongLength[flippedPixel.find("IDAT") - 1] += 7;
  // The first two entries must stay first, as the last loop picks them by index. The cuts follow
  // the layout: 20 bytes end after the header's width, and the final 12 are the whole empty IEND
  // chunk, its length, type and checksum.
  const std::vector<std::pair<std::string, std::string>> files{
      {"rows filtered", pngOf(3, 2, sixPixels, {.filter = 1})},
      {"no alpha", pngOf(3, 2, sixPixels, {.colourType = 2})},
      {"interlaced", pngOf(3, 2, sixPixels, {.interlace = 1})},
      {"too few rows", pngOf(3, 2, sixPixels, {.rowsWritten = 1})},
      {"a byte of the pixels changed", flippedPixel},
      {"a chunk's length changed", wrongLength},
      {"no signature", baked.substr(8)},
      {"empty", ""},
      {"cut in the header", baked.substr(0, 20)},
      {"cut in the pixels", baked.substr(0, baked.find("IDAT") + 10)},
      {"cut before the end", baked.substr(0, baked.size() - 12)},
  };
  for (const auto& [what, file] : files) EXPECT_FALSE(platform::decodeBakedPng(file, {})) << what;
  // Those of another kind are whole, and the general reader reads them.
  for (size_t i = 0; i < 2; ++i) EXPECT_NO_THROW(readByTheGeneralReader(files[i].second)) << files[i].first;
}

}  // namespace
