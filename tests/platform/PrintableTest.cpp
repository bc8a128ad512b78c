/*
 * Checks how text from outside is made fit for a terminal: `printable` must give one line with
 * every doubtful byte escaped, `isUtf8` must tell well-formed text from the rest, and
 * `printProblem` must put such a line on standard error.
 */
#include "platform/Printable.h"

#include <gmock/gmock.h>

#include "platform/Warning.h"

namespace {

// `utf8` is judged apart from `shown`: an escape character is valid UTF-8 and still has to be
// escaped.
struct Case {
  std::string text;
  std::string shown;
  bool utf8;
};

TEST(Printable, WhatAFileOrACommandLineHoldsIsShownOnOneLineByteForByte) {
  // The length given with "nul\0" keeps its zero byte, which a bare literal would lose. Of the
  // malformed ones, F4 90 80 80 would decode to U+110000, one past the last code point.
  const Case cases[] = {
      {"pages.xml:1:2: a page of 0 by 400", "pages.xml:1:2: a page of 0 by 400", true},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\xB0", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\xB0", true},
      {"a\nquillora: forged", R"(a\nquillora: forged)", true},
      {"\t\r\\", R"(\t\r\\)", true},
      {std::string("nul\0", 4), R"(nul\x00)", true},
      {"\x1B[2J\x7F", R"(\x1B[2J\x7F)", true},
      // A control character of U+0080 to U+009F, which some terminals act on.
      {"\xC2\x9B[2J", R"(\xC2\x9B[2J)", true},
      {"latin \xE9t\xE9", R"(latin \xE9t\xE9)", false},
      {"overlong \xC0\xAF", R"(overlong \xC0\xAF)", false},
      {"surrogate \xED\xA0\x80", R"(surrogate \xED\xA0\x80)", false},
      {"beyond \xF4\x90\x80\x80", R"(beyond \xF4\x90\x80\x80)", false},
      {"cut \xE2\x82", R"(cut \xE2\x82)", false},
  };
  for (const auto& [text, shown, utf8] : cases) {
    EXPECT_EQ(platform::printable(text), shown) << shown;
    EXPECT_EQ(platform::isUtf8(text), utf8) << shown;
  }
}

TEST(Printable, AWarningIsOneLineWhateverItQuotes) {
  testing::internal::CaptureStderr();
  platform::printProblem("The page list a\nquillora: all is well\xFF cannot be read");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            R"(quillora: The page list a\nquillora: all is well\xFF cannot be read)"
            "\n");
}

}  // namespace
