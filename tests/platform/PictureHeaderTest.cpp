#include "platform/PictureHeader.h"

#include <gmock/gmock.h>

#include "platform/ImageFile.h"
#include "tests/platform/Pictures.h"
#include "tests/platform/Scratch.h"

namespace {

using testing::HasSubstr;

std::string bytes(std::initializer_list<int> values) {
  std::string text;
  for (const int value : values) text.push_back(static_cast<char>(value));
  return text;
}

struct Case {
  std::string name;
  std::string file;
  /// Empty for a picture that is read.
  std::string problem;
};

// The header's size is read before anything is decoded, so that none of these takes a decoder's gigabytes.
TEST(PictureHeader, APictureBeyondTheRendererOrItsOwnBytesIsRefusedByItsHeaderAndNamed) {
  const std::string whole = clearPng(3, 2);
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
    if (picture.problem.empty()) {
      EXPECT_TRUE(image);
      EXPECT_THAT(warnings, testing::IsEmpty());
    } else {
      EXPECT_FALSE(image);
      EXPECT_THAT(warnings, testing::ElementsAre(
                                testing::AllOf(HasSubstr(scratch.path() / picture.name), HasSubstr(picture.problem))));
    }
  }
}

}  // namespace
