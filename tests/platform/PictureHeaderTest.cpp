/*
 * Writes picture files whose headers are whole, false, cut short or damaged, and checks that
 * ImageFile::read accepts or refuses each with the right warning. The files are put together byte
 * by byte, so a header can claim a size that its few bytes of data could never fill. A refusal
 * must give no image and exactly one warning, which names the file and the reason.
 */
#include "platform/PictureHeader.h"

#include <gmock/gmock.h>

#include "platform/ImageFile.h"
#include "tests/platform/Pictures.h"
#include "tests/platform/Scratch.h"

namespace {

using testing::HasSubstr;

// Takes ints so that values over 127 need no cast where they are listed, and so that zero bytes
// are kept, where a C string would end.
std::string bytes(std::initializer_list<int> values) {
  std::string text;
  for (const int value : values) text.push_back(static_cast<char>(value));
  return text;
}

/// A GIF file with a screen of 16 by 16 whose frames claim these sizes, each with the two bytes of data of a frame of
/// 1 by 1.
std::string gif(std::initializer_list<std::pair<int, int>> frames) {
  // The low byte comes first: 16385, which is 0x4001, becomes 01 40.
  const auto twoBytes = [](int value) { return bytes({value & 0xFF, value >> 8}); };
  // The flag byte 0x80 announces a table of two colours, which are the six bytes of 0xFF.
  std::string file = "GIF89a" + twoBytes(16) + twoBytes(16) + bytes({0x80, 0, 0}) + std::string(6, '\xFF') +
                     bytes({0x21, 0xF9, 4, 1, 0, 0, 0, 0});
  for (const auto& [width, height] : frames) {
    // The frame's data is the same whatever size is claimed, so any size but 1 by 1 is a false
    // claim.
    file += bytes({0x2C, 0, 0, 0, 0}) + twoBytes(width) + twoBytes(height) + bytes({0, 2, 2, 0x44, 0x01, 0});
  }
  return file + ";";
}

struct Case {
  // Serves as the file's name as well, so it must differ from case to case.
  std::string name;
  std::string file;
  /// Empty for a picture that is read.
  std::string problem;
};

// The header's size is read before anything is decoded, so that none of these takes a decoder's gigabytes.
TEST(PictureHeader, APictureBeyondTheRendererOrItsOwnBytesIsRefusedByItsHeaderAndNamed) {
  const std::string whole = clearPng(3, 2);
  // The sizes in the raw headers follow each format's own rules. In the BMP the bytes A0 86 1 0
  // are 100000, and the height is -200, whose sign gives the order of the rows, so 200 is
  // reported. WebP stores each side less one: 65535 stands for 65536 and 256 for 257. JPEG puts
  // the high byte first, so FD E8 is 65000. The damaged PNG has one byte exchanged and keeps its
  // length, which tells it apart from the one cut short.
  const std::vector<Case> cases{
      {"whole", whole, ""},
      {"longestSide", clearPng(platform::longestPictureSide, 1), ""},
      {"tooWide", clearPng(platform::longestPictureSide + 1, 1), "claims 16385 by 1 pixels, more than 16384 a side"},
      {"claimsTheMost", clearPng(1, 1, SDL_Point{65535, 65535}), "claims 65535 by 65535 pixels, more than 16384"},
      {"claimsMoreThanItHolds", clearPng(1, 1, SDL_Point{16000, 16000}), "more than its data can hold"},
      {"cutShort", whole.substr(0, whole.size() - 5), "is cut short"},
      {"damaged", whole.substr(0, 44) + 'x' + whole.substr(45), "is damaged in its IDAT chunk"},
      {"jpeg", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0xFD, 0xE8, 0xFD, 0xE8, 1}),
       "claims 65000 by 65000"},
      {"gif", "GIF89a" + bytes({0xFF, 0xFF, 0xFF, 0xFF, 0}), "claims 65535 by 65535"},
      // The decoder takes each frame at its own size, whatever the screen's.
      {"wholeGif", gif({{1, 1}}), ""},
      {"gifFrame", gif({{65535, 65535}}), "claims 65535 by 65535 pixels in its frame 1, more than 16384 a side"},
      {"gifLaterFrame", gif({{1, 1}, {1, 1}, {16385, 1}}), "claims 16385 by 1 pixels in its frame 3, more than"},
      {"gifFrameBeyondItsData", gif({{16000, 16000}}), "claims 16000 by 16000 pixels in its frame 1, more than its"},
      {"gifEmptyFrame", gif({{1, 1}, {0, 5}}), "claims no pixels in its frame 2"},
      {"bmp", "BM" + std::string(12, '\0') + bytes({40, 0, 0, 0, 0xA0, 0x86, 1, 0, 0x38, 0xFF, 0xFF, 0xFF}),
       "claims 100000 by 200"},
      {"webp", "RIFF" + std::string(4, '\0') + "WEBPVP8X" + std::string(8, '\0') + bytes({0xFF, 0xFF, 0, 0, 1, 0}),
       "claims 65536 by 257"},
      {"text", "not a picture", "is no PNG, JPEG, GIF, BMP or WebP picture"},
      {"empty", "", "is no PNG"},
  };
  const Scratch scratch;
  for (const Case& picture : cases) {
    SCOPED_TRACE(picture.name);
    std::vector<std::string> warnings;
    const auto image = platform::ImageFile::read(scratch.write(picture.name, picture.file),
                                                 [&](const std::string& text) { warnings.push_back(text); });
    // A picture that is read must also cause no warning, so a complaint about a good file fails
    // the test.
    if (picture.problem.empty()) {
      EXPECT_TRUE(image);
      EXPECT_THAT(warnings, testing::IsEmpty());
    } else {
      EXPECT_FALSE(image);
      // The path and the reason must stand in the same single warning.
      EXPECT_THAT(warnings, testing::ElementsAre(
                                testing::AllOf(HasSubstr(scratch.path() / picture.name), HasSubstr(picture.problem))));
    }
  }
}

TEST(PictureHeader, APictureFileFarLargerThanAnyIsRefusedByItsSizeBeforeItIsRead) {
  const Scratch scratch;
  // Sparse, so that it takes no room on the disk; a whole picture comes first.
  const std::filesystem::path file = scratch.write("outsized.png", clearPng(3, 2));
  // 3 << 30 is 3221225472, three times the limit and too much for a 32-bit int. The picture at the
  // start is sound, so the size alone can be the reason for the refusal.
  std::filesystem::resize_file(file, std::uintmax_t{3} << 30);
  std::vector<std::string> warnings;
  EXPECT_FALSE(platform::ImageFile::read(file, [&](const std::string& text) { warnings.push_back(text); }));
  EXPECT_THAT(warnings, testing::ElementsAre("The picture " + file.string() +
                                             " is 3221225472 bytes, far more than any such file (at most 1073741824)"));
}

}  // namespace
