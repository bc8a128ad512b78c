/*
 * Checks which link addresses platform::Settings::read keeps and which warnings it hands to its
 * callback. The first test reads the shipped file and fails on any warning. The others point the
 * reader at a file in a Scratch folder, gather the warnings in a vector and then ask for a link's
 * address. Where a file or an address is refused, they expect one warning and an empty address,
 * and the reader still returns settings.
 */
#include "platform/Settings.h"

#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "tests/platform/Scratch.h"
#include "tools/harness/Rig.h"

namespace {

using testing::HasSubstr;

TEST(Settings, TheShippedFileGivesEveryLinkAndNoAdverts) {
  // The Rig is a temporary that lives until read returns. FAIL leaves only the callback, so the
  // checks below still run after a warning.
  const auto settings = platform::Settings::read(harness::Rig().files.settings(), [](auto text) { FAIL() << text; });
  for (const char* link : {"storeListing", "moreGames", "playMoreGames", "portal", "socialPage", "developerPage",
                           "storePageA", "storePageB", "storePageC"}) {
    EXPECT_THAT(settings.address(link), testing::StartsWith("https://example.org/")) << link;
  }
  EXPECT_TRUE(settings.advertFolder.empty());
}

TEST(Settings, ABrokenFileGivesOneWarningWithThePositionAndTheDefaults) {
  const Scratch scratch;
  // A position is line and column, both counted from 1. In cut.xml the third line is <link name=>,
  // whose twelfth character is the > standing where a quoted value should begin, hence 3:12. A
  // well-formed file with the wrong root is reported at 1:1, and an absent file has no position,
  // so only its name is looked for.
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {scratch.write("cut.xml", "<settings>\n<link name='portal' address='a'/>\n<link name=>"), "cut.xml:3:12:"},
      {scratch.write("root.xml", "<other><link name='portal' address='a'/></other>"), "root.xml:1:1:"},
      {scratch.write("empty.xml", ""), "empty.xml:1:1:"},
      {scratch.path() / "absent.xml", "absent.xml"}};
  for (const auto& [file, position] : cases) {
    std::vector<std::string> warnings;
    const auto settings = platform::Settings::read(file, [&](auto text) { warnings.push_back(text); });
    // ElementsAre with one matcher also fixes the count: a second warning for the same file fails
    // the test.
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr(position)));
    EXPECT_EQ(settings.address("portal"), "");
  }
}

TEST(Settings, OnlyAWebAddressIsKeptAndAnyOtherNamesItsLinkInAWarning) {
  const Scratch scratch;
  const std::pair<std::string, bool> addresses[] = {
      {"https://example.org/a?b=c", true},
      {"HTTP://example.org", true},
      {"--help", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/etc/passwd", false},
      {"example.org", false},
      {"https://", false},
      {"http:/example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n", false},
      {"https://example.org/caf\xC3\xA9", true},
      {"https://example.org/caf\xE9", false},
      {"https://example.org/\xC0\xAF", false},
      {"https://example.org/" + std::string(platform::longestWebAddress - 20, 'a'), true},
  };
  for (const auto& [address, kept] : addresses) {
    SCOPED_TRACE(address);
    // Building the file with pugixml escapes what a plain string would break, so the newline in
    // one address comes back from the file as a newline. Each round overwrites the same file.
    pugi::xml_document document;
    auto link = document.append_child("settings").append_child("link");
    link.append_attribute("name") = "moreGames";
    link.append_attribute("address") = address.c_str();
    const std::filesystem::path file = scratch.path() / "settings.xml";
    document.save_file(file.c_str());
    std::vector<std::string> warnings;
    const auto settings = platform::Settings::read(file, [&](auto text) { warnings.push_back(text); });
    EXPECT_EQ(settings.address("moreGames"), kept ? address : "");
    // The predicate is asked directly as well, so that it and the reader cannot come to differ on
    // an address.
    EXPECT_EQ(platform::isWebAddress(address), kept);
    if (kept) {
      EXPECT_THAT(warnings, testing::IsEmpty());
    } else {
      EXPECT_THAT(warnings, testing::ElementsAre(testing::AllOf(HasSubstr("settings.xml: the link moreGames opens "
                                                                          "nothing"),
                                                                HasSubstr("no web address (http or https)"))));
    }
  }
}

TEST(Settings, AnAddressTooLongToOpenIsRefusedAndQuotedInPart) {
  const Scratch scratch;
  // Longer than the system lets a program be started with, and within what a settings file may be.
  const std::string address = "https://example.org/" + std::string(500 << 10, 'a');
  const std::filesystem::path file =
      scratch.write("settings.xml", "<settings><link name='moreGames' address='" + address + "'/></settings>");
  std::vector<std::string> warnings;
  const auto settings = platform::Settings::read(file, [&](auto text) { warnings.push_back(text); });
  EXPECT_EQ(settings.address("moreGames"), "");
  EXPECT_FALSE(platform::isWebAddress(address));
  // The length is 500 * 1024 letters and the 20 characters before them, 512020. This is an ASSERT
  // because front() below needs a warning to be there.
  ASSERT_THAT(warnings, testing::ElementsAre(HasSubstr("the link moreGames opens nothing: its address of 512020 "
                                                       "bytes is longer than 8192, \"https://example.org/aaa")));
  // The bound shows that the warning quotes only the start of the address, not its half a
  // megabyte.
  EXPECT_LT(warnings.front().size(), 400);
}

TEST(Settings, AFileFarLargerThanAnyIsRefusedBeforeItIsReadAndGivesTheDefaults) {
  const Scratch scratch;
  const std::filesystem::path file = scratch.write("settings.xml", "<settings><link name='portal' address='a'/>");
  // Sparse, so that it takes no room on the disk.
  std::filesystem::resize_file(file, std::uintmax_t{2} << 30);
  std::vector<std::string> warnings;
  const auto settings = platform::Settings::read(file, [&](auto text) { warnings.push_back(text); });
  // The message is compared whole. Its size is 2 << 30, one more than a signed 32-bit integer
  // holds, so a size kept in one would come out wrong here.
  EXPECT_THAT(warnings, testing::ElementsAre(file.string() +
                                             " is 2147483648 bytes, far more than any such file (at most 1048576); "
                                             "using the default settings"));
  EXPECT_EQ(settings.address("portal"), "");
}

}  // namespace
