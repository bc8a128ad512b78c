#include "platform/FileStore.h"

#include <gmock/gmock.h>

#include <set>

#include "tests/platform/Scratch.h"

namespace {

struct FileStoreTest : testing::Test {
  Scratch scratch;
  std::vector<std::string> warnings;

  platform::FileStore newRun() {
    return {scratch.path(), [this](auto text) { warnings.push_back(text); }};
  }
  auto filesLeft() const { return std::distance(std::filesystem::directory_iterator(scratch.path()), {}); }
};

TEST_F(FileStoreTest, ValuesOutliveTheRunAndOneKeyDoesNotWipeAnother) {
  newRun().write("gamedata11", "odd", "<a & \"b\">\n");
  newRun().write("gamedata11", "showHint1", "false");

  EXPECT_EQ(newRun().read("gamedata11", "showHint1"), "false");
  EXPECT_EQ(newRun().read("gamedata11", "odd"), "<a & \"b\">\n");
  EXPECT_EQ(newRun().read("other", "showHint1"), std::nullopt);
  EXPECT_EQ(filesLeft(), 1);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(FileStoreTest, AnUnreadableStoreIsAFirstRunAndIsReplaced) {
  for (const char* damage : {"", "\xff\xfe\x01", "<store><entry key='showHint1' value='false'/><en"}) {
    scratch.write("gamedata11.xml", damage);
    EXPECT_EQ(newRun().read("gamedata11", "showHint1"), std::nullopt);
    newRun().write("gamedata11", "showHint1", "true");
    EXPECT_EQ(newRun().read("gamedata11", "showHint1"), "true");
  }
}

TEST_F(FileStoreTest, AnUnwritableStoreWarnsAndKeepsTheValueForThisRun) {
  std::filesystem::create_directory(scratch.path() / "gamedata11.xml");
  platform::FileStore store = newRun();
  store.write("gamedata11", "showHint1", "false");

  EXPECT_EQ(store.read("gamedata11", "showHint1"), "false");
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("gamedata11.xml: Is a directory")));
  EXPECT_EQ(filesLeft(), 1);
}

TEST_F(FileStoreTest, NoTemporaryFileOfARunThatWasEndedWhileItSavedOutlivesTheNextSave) {
  for (const char* leftover : {"gamedata11.xml.a1B2c3", "gamedata11.xml.XXXXXX", "gamedata11.xml.zzzzzz"}) {
    scratch.write(leftover, "<store><entry key='showHint1' value='tru");
  }
  for (const char* other : {"gamedata11.xml.bak", "other.xml.a1B2c3", "gamedata11.xml.a1B2c3d"}) {
    scratch.write(other, "");
  }
  newRun().write("gamedata11", "showHint1", "false");

  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) left.insert(entry.path().filename());
  EXPECT_THAT(
      left, testing::ElementsAre("gamedata11.xml", "gamedata11.xml.a1B2c3d", "gamedata11.xml.bak", "other.xml.a1B2c3"));
  EXPECT_EQ(newRun().read("gamedata11", "showHint1"), "false");
}

}  // namespace
