/*
 * Runs FileStore against a scratch folder and checks what survives on the disk, what is reported
 * and what is left lying about. A run of the app is played by building a new store over the same
 * folder, so a value read by a later store must have come from the file. The warnings of all
 * stores in a test gather in one list, which shows both that a failure is reported and that it is
 * reported once.
 */
#include "platform/FileStore.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "tests/platform/Scratch.h"

namespace {

struct FileStoreTest : testing::Test {
  Scratch scratch;
  std::vector<std::string> warnings;

  // The handler holds this fixture's address, so a store must not outlive the test. Used as a
  // temporary, the store is gone by the end of the statement, and the next call starts from the
  // files.
  platform::FileStore newRun() {
    return {scratch.path(), [this](auto text) { warnings.push_back(text); }};
  }
  // The empty braces stand for the default directory iterator, which marks the end.
  auto filesLeft() const { return std::distance(std::filesystem::directory_iterator(scratch.path()), {}); }
};

TEST_F(FileStoreTest, ValuesOutliveTheRunAndOneKeyDoesNotWipeAnother) {
  // The value is full of characters that mean something in XML and ends in a line break; it must
  // come back unchanged.
  newRun().write("gamedata11", "odd", "<a & \"b\">\n");
  // This store never saw the first key being written, so it has to carry it over from the file
  // when it saves.
  newRun().write("gamedata11", "showHint1", "false");

  EXPECT_EQ(newRun().read("gamedata11", "showHint1"), "false");
  EXPECT_EQ(newRun().read("gamedata11", "odd"), "<a & \"b\">\n");
  EXPECT_EQ(newRun().read("other", "showHint1"), std::nullopt);
  // Neither a temporary file nor one for the store "other", which was merely read, may appear.
  EXPECT_EQ(filesLeft(), 1);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(FileStoreTest, AnUnreadableStoreIsAFirstRunAndIsReplaced) {
  // The last text breaks off after a complete entry for showHint1. That entry must not be used
  // either: a file is taken whole or not at all.
  for (const char* damage : {"", "\xff\xfe\x01", "<store><entry key='showHint1' value='false'/><en"}) {
    scratch.write("gamedata11.xml", damage);
    EXPECT_EQ(newRun().read("gamedata11", "showHint1"), std::nullopt);
    newRun().write("gamedata11", "showHint1", "true");
    EXPECT_EQ(newRun().read("gamedata11", "showHint1"), "true");
  }
}

TEST_F(FileStoreTest, AnUnwritableStoreWarnsAndKeepsTheValueForThisRun) {
  // A folder in the file's place makes the save fail even for a user who may write anywhere.
  std::filesystem::create_directory(scratch.path() / "gamedata11.xml");
  // The one store is kept for both calls, since the value lives in its memory and not on the disk.
  platform::FileStore store = newRun();
  store.write("gamedata11", "showHint1", "false");

  EXPECT_EQ(store.read("gamedata11", "showHint1"), "false");
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("gamedata11.xml: Is a directory")));
  EXPECT_EQ(filesLeft(), 1);
}

TEST_F(FileStoreTest, AStoreFarLargerThanAnyIsRefusedBeforeItIsReadAndIsAFirstRun) {
  const std::filesystem::path file = scratch.write("gamedata11.xml", "<store><entry key='showHint1' value='false'/>");
  // Sparse, so that it takes no room on the disk.
  std::filesystem::resize_file(file, std::uintmax_t{2} << 30);
  EXPECT_EQ(newRun().read("gamedata11", "showHint1"), std::nullopt);
  EXPECT_THAT(warnings, testing::ElementsAre("The store " + file.string() +
                                             " is 2147483648 bytes, far more than any such file (at most 1048576); "
                                             "it counts as empty"));
  newRun().write("gamedata11", "showHint1", "false");
  EXPECT_EQ(newRun().read("gamedata11", "showHint1"), "false");
}

/// Sets an environment variable, or unsets it, while it lasts.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    // The old value is copied because the setenv that follows may invalidate the pointer from
    // getenv. The name is kept as a bare pointer and must outlive this object.
    if (const char* was = std::getenv(name)) was_ = was;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A copy would restore the variable a second time, perhaps after another change.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  // A variable that was not set before is removed again, not left empty.
  ~Environment() { was_ ? setenv(name_, was_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

TEST_F(FileStoreTest, WithNoFolderForTheAppsDataASaveSaysWhichAndWhy) {
  // A home that lies under a file cannot hold a folder, whoever runs the test; no home at all cannot either.
  const std::string underAFile = scratch.write("file", "").string() + "/home";
  // As the system's library words it: the folder that it could not make and why, or the variables that it lacks.
  const std::pair<const char*, testing::Matcher<std::string>> homes[] = {
      {underAFile.c_str(), testing::AllOf(testing::HasSubstr(underAFile), testing::HasSubstr("Not a directory"))},
      {nullptr, testing::AllOf(testing::HasSubstr("XDG_DATA_HOME"), testing::HasSubstr("HOME environment"))},
  };
  // With this variable gone, the folder has to be found through HOME, which the loop varies.
  const Environment noDataHome("XDG_DATA_HOME", nullptr);
  for (const auto& [home, why] : homes) {
    SCOPED_TRACE(home ? home : "no home");
    const Environment homeFolder("HOME", home);
    warnings.clear();
    platform::FileStore store = platform::FileStore::forThisUser([this](auto text) { warnings.push_back(text); });
    store.write("gamedata11", "showHint1", "false");
    EXPECT_EQ(store.read("gamedata11", "showHint1"), "false");
    EXPECT_THAT(warnings, testing::ElementsAre(testing::AllOf(
                              testing::StartsWith("Cannot save the store gamedata11: there is no folder for the app's "
                                                  "data: "),
                              why)));
  }
}

TEST_F(FileStoreTest, NoTemporaryFileOfARunThatWasEndedWhileItSavedOutlivesTheNextSave) {
  // Each ends in the store's file name and six more characters, the pattern by which a leftover is
  // known.
  for (const char* leftover : {"gamedata11.xml.a1B2c3", "gamedata11.xml.XXXXXX", "gamedata11.xml.zzzzzz"}) {
    scratch.write(leftover, "<store><entry key='showHint1' value='tru");
  }
  // These must stay: a suffix of three characters, another store's file, and a suffix of seven.
  for (const char* other : {"gamedata11.xml.bak", "other.xml.a1B2c3", "gamedata11.xml.a1B2c3d"}) {
    scratch.write(other, "");
  }
  newRun().write("gamedata11", "showHint1", "false");

  // The set sorts the names, as a folder is listed in no fixed order.
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) left.insert(entry.path().filename());
  EXPECT_THAT(
      left, testing::ElementsAre("gamedata11.xml", "gamedata11.xml.a1B2c3d", "gamedata11.xml.bak", "other.xml.a1B2c3"));
  EXPECT_EQ(newRun().read("gamedata11", "showHint1"), "false");
}

}  // namespace
