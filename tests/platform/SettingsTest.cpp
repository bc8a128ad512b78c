#include "platform/Settings.h"

#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "tests/platform/Scratch.h"
#include "tools/harness/Rig.h"

namespace {

using testing::HasSubstr;

TEST(Settings, TheShippedFileGivesEveryLinkAndNoAdverts) {
  const auto settings = platform::Settings::read(harness::Rig().files.settings(), [](auto text) { FAIL() << text; });
  for (const char* link : {"storeListing", "moreGames", "playMoreGames", "portal", "socialPage", "developerPage",
                           "storePageA", "storePageB", "storePageC"}) {
    EXPECT_THAT(settings.address(link), testing::StartsWith("https://example.org/")) << link;
  }
  EXPECT_TRUE(settings.advertFolder.empty());
}

TEST(Settings, ABrokenFileGivesOneWarningWithThePositionAndTheDefaults) {
  const Scratch scratch;
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {scratch.write("cut.xml", "<settings>\n<link name='portal' address='a'/>\n<link name=>"), "cut.xml:3:12:"},
      {scratch.write("root.xml", "<other><link name='portal' address='a'/></other>"), "root.xml:1:1:"},
      {scratch.write("empty.xml", ""), "empty.xml:1:1:"},
      {scratch.path() / "absent.xml", "absent.xml"}};
  for (const auto& [file, position] : cases) {
    std::vector<std::string> warnings;
    const auto settings = platform::Settings::read(file, [&](auto text) { warnings.push_back(text); });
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
  };
  for (const auto& [address, kept] : addresses) {
    SCOPED_TRACE(address);
    pugi::xml_document document;
    auto link = document.append_child("settings").append_child("link");
    link.append_attribute("name") = "moreGames";
    link.append_attribute("address") = address.c_str();
    const std::filesystem::path file = scratch.path() / "settings.xml";
    document.save_file(file.c_str());
    std::vector<std::string> warnings;
    const auto settings = platform::Settings::read(file, [&](auto text) { warnings.push_back(text); });
    EXPECT_EQ(settings.address("moreGames"), kept ? address : "");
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

}  // namespace
