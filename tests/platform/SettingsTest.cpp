#include "platform/Settings.h"

#include <gmock/gmock.h>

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

}  // namespace
